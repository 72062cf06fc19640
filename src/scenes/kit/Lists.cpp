/*
 * Builds rows, columns, scrolling lists and carousels out of layout components. The richer ones
 * rest on the simpler: `Phrase` is a `Row` with one more setting, `ScrollList` wraps a `Column`,
 * and `PanelList` is a `ScrollList` with more room at its foot. They answer the object that takes
 * the children, so callers add to the result and not to the wrapper round it.
 */
#include "scenes/kit/Lists.h"

#include "scenes/kit/Buttons.h"
#include "scenes/kit/Pictures.h"
#include "scenes/kit/Theme.h"

namespace Tarnvale::Hollowmere::Kit {
namespace {

Object& Arrange(LineLayout& layout, float spacing) {
    layout.spacing = spacing;
    layout.alignment = {0.5f, 0.5f};
    return layout.GetObject();
}

}  // namespace

Object& Row(Object& parent, std::string name, Box box, float spacing) {
    return Arrange(Group(parent, std::move(name), box).Add<RowLayout>(), spacing);
}

Object& Column(Object& parent, std::string name, Box box, float spacing) {
    return Arrange(Group(parent, std::move(name), box).Add<ColumnLayout>(), spacing);
}

Object& Phrase(Object& parent, std::string name, Box box, float spacing) {
    Object& row = Row(parent, std::move(name), box, spacing);
    row.Get<RowLayout>().controlsWidth = true;
    return row;
}

Object& Stretch(Object& child) {
    auto& element = child.Add<LayoutElement>();
    element.flexibility = 1;
    element.grows = true;
    // With no preferred size of its own, the child takes its place purely from the room that is
    // left, so equally flexible siblings come out equal.
    element.preferredWidth = 0;
    element.preferredHeight = 0;
    return child;
}

Object& ScrollList(Object& parent, std::string name, Box box, float spacing) {
    // The window takes the box and the suffixed name. This has to come before the next line, which
    // moves `name` away.
    Object& window = Group(parent, name + "Scroll", box);
    Object& column = Column(window, std::move(name), At(Anchor::AlongTop, {}, {}), spacing);
    auto& layout = column.Get<ColumnLayout>();
    layout.padding = {0, 8, 0, 16};
    // The column starts without a height and grows with its rows; that height is what the scroll
    // view has to scroll over.
    layout.fitsHeight = true;
    window.Add<ScrollView>().content = column;
    return column;
}

Object& PanelList(Object& parent, std::string name, Box box, float spacing) {
    Object& column = ScrollList(parent, std::move(name), box, spacing);
    // Replaces the 16 units that `ScrollList` left below the last row.
    column.Get<ColumnLayout>().padding.bottom = 76;
    return column;
}

CarouselParts Carousel(Object& parent, std::string name, Box box) {
    constexpr float ArrowSize = 96;
    constexpr float MarkerRow = 44;
    Object& object = Group(parent, std::move(name), box);
    auto& carousel = object.Add<Tarnvale::Carousel>();
    Object& pages = Group(object, "pages", Inside({0, 0, 0, MarkerRow}));
    carousel.content = pages;
    Object& markers = Row(object, "markers", At(Anchor::AlongBottom, {}, {0, MarkerRow}), 14);
    carousel.markers = markers;

    // The pages end `MarkerRow` above the foot, so their middle lies 22 units above the object's
    // middle. Both arrows are raised by that much to stay level with the pages.
    auto& previous = RoundButton(object, "leftArrow", "Icons/arrow_right",
                                 At(Anchor::Left, {-10, -MarkerRow / 2}, {ArrowSize, ArrowSize}));
    // Both arrows share one picture. Only the face is mirrored, so the button's own scale stays as
    // it was.
    Face(previous).scale.x = -1;
    auto& next = RoundButton(object, "rightArrow", "Icons/arrow_right",
                             At(Anchor::Right, {10, -MarkerRow / 2}, {ArrowSize, ArrowSize}));
    carousel.previousArrow = previous;
    carousel.nextArrow = next;
    return {carousel, pages, markers, previous, next};
}

Tarnvale::Toggle& PageMarker(Object& row) {
    // The marker is larger than its 40 unit dot, which spaces the dots out and fills the height of
    // the carousel's marker row.
    Object& dot = Group(row, "marker", Sized(88, 44));
    auto& toggle = dot.Add<Tarnvale::Toggle>();
    Picture(dot, "hollow", "Kit/disc", At(Anchor::Center, {}, {40, 40})).color = Sand;
    toggle.mark = Picture(dot, "mark", "Kit/disc", At(Anchor::Center, {}, {40, 40})).GetObject();
    toggle.mark->Get<Image>().color = Gold;
    return toggle;
}

}  // namespace Tarnvale::Hollowmere::Kit
