#include "scenes/kit/Lists.h"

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
    element.preferredWidth = 0;
    element.preferredHeight = 0;
    return child;
}

Object& ScrollList(Object& parent, std::string name, Box box, float spacing) {
    Object& window = Group(parent, name + "Scroll", box);
    Object& column = Column(window, std::move(name), At(Anchor::AlongTop, {}, {}), spacing);
    auto& layout = column.Get<ColumnLayout>();
    layout.padding = {0, 8, 0, 16};
    layout.fitsHeight = true;
    window.Add<ScrollView>().content = column;
    return column;
}

Object& PanelList(Object& parent, std::string name, Box box, float spacing) {
    Object& column = ScrollList(parent, std::move(name), box, spacing);
    column.Get<ColumnLayout>().padding.bottom = 76;
    return column;
}

}  // namespace Tarnvale::Hollowmere::Kit
