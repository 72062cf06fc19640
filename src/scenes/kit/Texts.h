#pragma once

#include "engine/ui/LocalizedText.h"
#include "engine/ui/Text.h"
#include "scenes/kit/Box.h"
#include "scenes/kit/Theme.h"

namespace Tarnvale::Hollowmere {

// The words that a template gives a text, as a term of English.json. With none, the text's view writes it.
struct Term {
    Term() = default;
    explicit Term(std::string name) : name(std::move(name)) {}

    std::string name;
};

namespace Kit {

Text& Label(Object& parent, std::string name, TextStyle style, Box box = {}, Term term = {});

// A label whose view chooses the term.
LocalizedText& TermLabel(Object& parent, std::string name, TextStyle style, Box box = {}, Term term = {});

// Sentences that take the room which a column has left.
Text& Paragraph(Object& column, std::string name, Term term = {});

// An icon and a number, side by side in the middle of the box. Answers the number, whose parent is named `name` +
// "Row".
Text& Amount(Object& parent, std::string name, std::string_view icon, TextStyle style, Box box = {});

// A badge in words: a red plate that throbs.
Object& Tag(Object& parent, std::string name, Term term, Box box);

}  // namespace Kit
}  // namespace Tarnvale::Hollowmere
