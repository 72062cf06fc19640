/*
 * Lays out the developer's options panel, the rows it lists and the button that opens it.
 * RegisterDeveloperOptions files one builder under the menu's type and six more under the names of
 * its heading and row templates. The builders place the parts and store them in the menu or in a
 * DebugOptionRow, but give the rows no names or values of their own. Registration has to come
 * before a template is asked for.
 */
#include "scenes/devtools/DeveloperOptions.h"

#include "game/devtools/options/DebugOptionRow.h"
#include "game/devtools/options/DebugOptionsMenu.h"
#include "scenes/kit/Kit.h"

namespace Tarnvale::Hollowmere {
namespace {

constexpr float RowHeight = 104;
constexpr float ControlWidth = 360;
constexpr Kit::Box ControlPlace = Kit::At(Anchor::Right, {-20, 0}, {ControlWidth, 88});

// A shallow strip with the member's name on the left, and room for its control on the right.
DebugOptionRow& OptionRow(Object& root) {
    root.Place(Anchor::AlongMiddle, {}, {0, RowHeight});
    Kit::Surface(root, "plate", Kit::Surfaces::Inset);
    auto& row = root.Add<DebugOptionRow>();
    // The right inset keeps the name clear of the control: a control 360 wide that stands 20 in
    // from the edge takes up 380, and 404 is held back, which leaves a gap of 24.
    row.nameText = Kit::Label(root, "nameText", Kit::Plain(36, Kit::Ink, TextAlign::Left),
                              Kit::Inside({32, 8, ControlWidth + 44, 14}));
    return row;
}

void BuildGroup(Object& root) {
    root.Place(Anchor::AlongMiddle, {}, {0, 96});
    Kit::Label(root, "title", Kit::Loud(48, Kit::Gold, TextAlign::Left), Kit::Inside({8, 20, 8, 4}));
}

// The control comes after the plate, so that it is drawn over it.
void BuildToggleRow(Object& root) {
    DebugOptionRow& row = OptionRow(root);
    row.toggle = Kit::Toggle(root, "toggle", Kit::At(Anchor::Right, {-24, -2}, {88, 88}));
}

void BuildChoiceRow(Object& root) {
    DebugOptionRow& row = OptionRow(root);
    row.dropdown = Kit::Dropdown(root, "dropdown", ControlPlace);
}

void BuildNumberRow(Object& root) {
    DebugOptionRow& row = OptionRow(root);
    row.field = Kit::TextField(root, "field", ControlPlace);
}

void BuildValueRow(Object& root) {
    DebugOptionRow& row = OptionRow(root);
    row.valueText = Kit::Label(root, "valueText", Kit::Verbatim(Kit::Loud(44, Kit::Gold, TextAlign::Right)),
                               Kit::At(Anchor::Right, {-28, -2}, {ControlWidth, 80}));
}

// Unlike the other rows, this one has no plate and no separate text: the button fills the strip,
// and its own label serves as the row's name.
void BuildButtonRow(Object& root) {
    root.Place(Anchor::AlongMiddle, {}, {0, RowHeight});
    auto& button = Kit::Button(root, "button", {}, Kit::Quiet, Kit::Inside({0, 4, 0, 0}));
    auto& row = root.Add<DebugOptionRow>();
    row.button = button;
    row.nameText = Kit::LabelOf(button);
}

void BuildDebugOptionsMenu(Object& root) {
    auto popup =
        Kit::Popup(root, {.title = Term("Developer/Title"), .height = 1640, .width = 1000, .hasFooter = false});
    auto& menu = Kit::AddMenu<DebugOptionsMenu>(root);
    menu.closeButton = Kit::CloseButton(popup.window);
    menu.list = Kit::ScrollList(popup.body, "options", {}, 12);
    // The list is the content that scrolls; its parent is the part that has to stretch over the
    // popup's body.
    Kit::Stretch(*menu.list->Parent());
}

}  // namespace

void AddDeveloperButton(Object& sides) {
    const Kit::Box box = Kit::At(Anchor::BottomLeft, {14, -(Kit::BottomBarHeight + 30)}, {108, 108});
    auto& button = Kit::RoundButton(sides, "developerButton", "Icons/hammer", box);
    // The subscription is bound to the button's life, so it ends when the button is destroyed.
    button.OnClick().Subscribe(button.UntilDestroyed(), [] { DebugOptionsMenu::Open(); });
}

void RegisterDeveloperOptions() {
    Templates::Register<DebugOptionsMenu>(BuildDebugOptionsMenu);
    Templates::Register(DebugOptionsMenu::GroupTemplate, BuildGroup);
    Templates::Register(DebugOptionsMenu::ToggleTemplate, BuildToggleRow);
    Templates::Register(DebugOptionsMenu::ChoiceTemplate, BuildChoiceRow);
    Templates::Register(DebugOptionsMenu::NumberTemplate, BuildNumberRow);
    Templates::Register(DebugOptionsMenu::ValueTemplate, BuildValueRow);
    Templates::Register(DebugOptionsMenu::ButtonTemplate, BuildButtonRow);
}

}  // namespace Tarnvale::Hollowmere
