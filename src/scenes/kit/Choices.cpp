/*
 * Builds the controls that take a player's choice: toggle, slider, dropdown and text field. Each
 * function makes the object, adds the engine's component and hands it the parts it has to move,
 * show or fill. Several parts are measured from box.size, so a box needs a real size and not one
 * that merely covers its parent. A dropdown names its item template instead of holding it, so
 * RegisterChoiceTemplates has to run before a list can make its items.
 */
#include "scenes/kit/Choices.h"

#include "engine/scene/Templates.h"
#include "game/ui/Layers.h"
#include "scenes/kit/Buttons.h"
#include "scenes/kit/Lists.h"
#include "scenes/kit/Pictures.h"
#include "scenes/kit/Texts.h"

namespace Tarnvale::Hollowmere::Kit {
namespace {

constexpr char DropdownItem[] = "DropdownItem";
constexpr float ItemHeight = 96;

void BuildDropdownItem(Object& root) {
    root.Place(Anchor::AlongMiddle, {}, {0, ItemHeight});
    auto& button = BareButton(root, "button");
    Surface(Face(button), "plate", Surfaces::Row);
    Label(Face(button), "label", Verbatim(Plain(38)), Inside({28, 6, 28, 10}));
}

}  // namespace

Tarnvale::Toggle& Toggle(Object& parent, std::string name, Box box) {
    Object& object = Group(parent, std::move(name), box);
    auto& toggle = object.Add<Tarnvale::Toggle>();
    Surface(object, "box", Surfaces::Row);
    // The inset comes from the width alone and is used on all four sides, so this suits a square
    // box: at 80 the mark keeps 9.6 from each edge.
    toggle.mark = Picture(object, "mark", "Icons/check", Inside(Edges::All(box.size.x * 0.12f))).GetObject();
    return toggle;
}

Tarnvale::Slider& Slider(Object& parent, std::string name, Box box) {
    Object& track = Surface(parent, std::move(name), "Kit/bar_track", box).GetObject();
    auto& slider = track.Add<Tarnvale::Slider>();
    slider.draggable = true;
    // The fill and the handle share this inner area, so both are measured against the same length.
    Object& groove = Group(track, "groove", Inside(Edges::All(6)));
    slider.fill = Surface(groove, "fill", "Kit/bar_gold").GetObject();
    // Half as high again as the track: on a track of 40 the knob is 60 and stands out by 10 above
    // and below.
    const float knob = box.size.y * 1.5f;
    slider.handle = Picture(groove, "handle", "Kit/disc", At(Anchor::Left, {}, {knob, knob})).GetObject();
    return slider;
}

Tarnvale::Dropdown& Dropdown(Object& parent, std::string name, Box box) {
    Object& object = Group(parent, std::move(name), box);
    auto& dropdown = object.Add<Tarnvale::Dropdown>();
    Surface(object, "well", Surfaces::Row);
    // In a box 96 high the arrow is 48 wide and ends 24 from the right edge, so it reaches 72
    // inward. The caption stops at 48 + 40 = 88, which leaves 16 between them.
    const float arrow = box.size.y * 0.5f;
    dropdown.caption =
        Label(object, "caption", Verbatim(Plain(38, Ink, TextAlign::Left)), Inside({28, 4, arrow + 40, 8}));
    Picture(object, "arrow", "Icons/arrow_down", At(Anchor::Right, {-24, 0}, {arrow, arrow}));

    // Hangs 8 below the box and has no height of its own; the column grows with its items.
    Object& list = Column(object, "list", At(Anchor::AlongTop, {0, box.size.y + 8}, {}), 6);
    list.Get<ColumnLayout>().fitsHeight = true;
    Object& backing = Surface(list, "backing", Surfaces::Card, Inside(Edges::All(-14))).GetObject();
    // Keeps the backing out of the column's layout, which would otherwise stack it as one more
    // item. Its negative margins make it 14 larger than the list on each side.
    backing.Add<LayoutElement>().ignored = true;
    // One above the popups, so a list opened inside a popup is not hidden by it.
    list.layer = UI::Layers::Popups + 1;
    dropdown.list = list;
    dropdown.itemTemplate = DropdownItem;
    return dropdown;
}

Tarnvale::TextField& TextField(Object& parent, std::string name, Box box, Term hint, int characterLimit) {
    Object& object = Group(parent, std::move(name), box);
    object.clips = true;
    auto& field = object.Add<Tarnvale::TextField>();
    field.characterLimit = characterLimit;
    Surface(object, "well", Surfaces::Row);

    // Above 140 the field wraps its lines and starts them at the top. At 140 or less it is a
    // single line, centred in height.
    const bool isTall = box.size.y > 140;
    const Box inside = isTall ? Inside({28, 18, 28, 18}) : Inside({28, 4, 28, 8});
    TextStyle typed = Verbatim(Plain(38, Ink, TextAlign::Left));
    typed.wrap = isTall;
    typed.minSize = SmallestText;
    typed.verticalAlign = isTall ? TextVerticalAlign::Top : TextVerticalAlign::Middle;
    field.text = Label(object, "text", typed, inside);
    // Without a hint no placeholder is made, and the field's reference stays unset.
    if (!hint.name.empty()) {
        TextStyle faded = Plain(34, FadedInk, TextAlign::Left);
        faded.wrap = isTall;
        // Follows the typed text, so the hint stands where the first letters will appear.
        faded.verticalAlign = typed.verticalAlign;
        field.placeholder = Label(object, "placeholder", faded, inside, std::move(hint)).GetObject();
    }
    return field;
}

void RegisterChoiceTemplates() {
    Templates::Register(DropdownItem, BuildDropdownItem);
}

}  // namespace Tarnvale::Hollowmere::Kit
