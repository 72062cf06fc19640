/*
 * Builds a row of tabs over a sliding selector and wires them to the view that runs them. `TabRow`
 * works out one equal width for all tabs and passes it to `AddTab`, which makes a button with an
 * icon and a label and links them to its item view. Sizes are read while building, so the box must
 * already have its final size.
 */
#include "scenes/kit/Tabs.h"

#include "game/ui/effects/ButtonExtension.h"
#include "scenes/kit/Kit.h"
#include "scenes/kit/Refusals.h"

namespace Tarnvale::Hollowmere::Kit {
namespace {

constexpr Vec2 IconSize{60, 60};

UI::TabbedSelectionItemView& AddTab(Object& row, const Tab& tab, Vec2 size) {
    auto& button = BareButton(row, tab.name, Sized(size.x, size.y));
    button.GetObject().Get<UI::ButtonExtension>().clickedSfxName = "effect_tab";
    ShakeWhenRefused(button);
    Text& label = Amount(Face(button), "labelText", tab.icon, Loud(40), Inside({26, 0, 26, 8}));
    Object& icon = Face(button).Child("icon");
    // `Amount` sized the icon from the text, at 44 units for a size of 40. The row controls
    // widths, so the preferred width has to change along with the size.
    icon.size = IconSize;
    icon.Get<LayoutElement>().preferredWidth = IconSize.x;

    auto& item = button.GetObject().Add<UI::TabbedSelectionItemView>();
    item.itemRect = button.GetObject();
    item.button = button;
    item.labelText = label;
    item.text = label.GetObject().Add<LocalizedText>(tab.label.name);
    item.textInactiveColor = item.textLockedColor = Sand;
    // Equal heights keep a tab from growing when it is chosen.
    item.shrinkSizeY = item.expandSizeY = size.y;
    item.textShrinkSize = 36;
    // The picture's path is copied, because `tab` belongs to the caller's list and the
    // subscription outlives this call.
    item.isUnlocked.Subscribe(icon.UntilDestroyed(), [&icon, picture = tab.icon](bool unlocked) {
        icon.Get<Image>().SetSprite(Sprite::Load(unlocked ? picture : "Icons/lock"));
        // The icon's parent is the row that `Amount` made, so the label dims together with the
        // icon.
        icon.Parent()->alpha = unlocked ? 1 : 0.6f;
    });
    return item;
}

}  // namespace

UI::TabbedSelectionView& TabRow(Object& parent, const std::vector<Tab>& tabs, Box box) {
    Object& groove = Surface(parent, "tabbedSelectionView", Surfaces::Wood, box).GetObject();
    Object& area = Group(groove, "contentArea", Inside(Edges::All(8)));
    // The count is a divisor here and below, so there must be at least one tab.
    const Vec2 tabSize{area.Size().x / static_cast<float>(tabs.size()), area.Size().y};

    const float middle = (static_cast<float>(tabs.size() / 2) + 0.5f) / static_cast<float>(tabs.size());
    Object& selector = Surface(area, "selector", "Kit/button_gold", Sized(tabSize.x, tabSize.y)).GetObject();
    selector.anchor = {{middle, 0.5f}, {middle, 0.5f}};
    // Anchored on the middle tab, the selector is moved back to the first. With 4 tabs the anchor
    // is 2.5 / 4 = 0.625, and two widths to the left is 0.125, the centre of the first tab.
    selector.position.x = -tabSize.x * static_cast<float>(tabs.size() / 2);

    auto& view = groove.Add<UI::TabbedSelectionView>();
    view.contentArea = area;
    view.selector = selector;
    // Added after the selector so that icons and labels lie over the gold, and without spacing so
    // that the tabs match the widths worked out above.
    Object& row = Row(area, "items", {}, 0);
    for (const Tab& tab : tabs) view.items.emplace_back(AddTab(row, tab, tabSize));
    return view;
}

}  // namespace Tarnvale::Hollowmere::Kit
