/*
 * Creates texts, all by way of `Label`, and combines them with icons and plates.
 */
#include "scenes/kit/Texts.h"

#include "scenes/kit/Lists.h"
#include "scenes/kit/Motion.h"
#include "scenes/kit/Pictures.h"

namespace Tarnvale::Hollowmere::Kit {

Text& Label(Object& parent, std::string name, TextStyle style, Box box, Term term) {
    Object& object = Group(parent, std::move(name), box);
    auto& text = object.Add<Text>(std::move(style));
    // Without a term there is no `LocalizedText`, which leaves the words to the view.
    if (!term.name.empty()) object.Add<LocalizedText>(term.name);
    return text;
}

LocalizedText& TermLabel(Object& parent, std::string name, TextStyle style, Box box, Term term) {
    // The term is not passed to `Label`, which would add a `LocalizedText` of its own. Here one is
    // added even when the term is empty, for the view to fill.
    return Label(parent, std::move(name), std::move(style), box).GetObject().Add<LocalizedText>(term.name);
}

Text& Paragraph(Object& column, std::string name, Term term) {
    // A height of 0 is only a start, as `Stretch` then claims what the column has left.
    Text& text = Label(column, std::move(name), Prose(40), Tall(0), std::move(term));
    Stretch(text.GetObject());
    return text;
}

Text& Amount(Object& parent, std::string name, std::string_view icon, TextStyle style, Box box) {
    // Both measures follow the text: a size of 40 gives an icon of 44 and a gap of 6.4.
    const float side = style.size * 1.1f;
    Object& row = Phrase(parent, name + "Row", box, style.size * 0.16f);
    Picture(row, "icon", icon, Sized(side, side)).GetObject().Add<LayoutElement>().preferredWidth = side;
    return Label(row, std::move(name), std::move(style));
}

Object& Tag(Object& parent, std::string name, Term term, Box box) {
    Object& tag = Group(parent, std::move(name), box);
    Image& plate = Surface(tag, "plate", Surfaces::Plate);
    plate.detailScale = 0.6f;
    Label(plate.GetObject(), "label", Loud(32), Inside({10, 0, 10, 6}), std::move(term));
    // The label is a child of the plate and throbs with it, while the tag itself keeps its scale.
    Pulse(plate.GetObject());
    return tag;
}

}  // namespace Tarnvale::Hollowmere::Kit
