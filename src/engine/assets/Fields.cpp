/*
 * Holds the field forms of dates, vectors and colours, and the entry points for saved text.
 * WriteFields runs a walk with a FieldWriter, and ReadFields runs it with a FieldReader through
 * ReadSaved. Reject's JsonError ends a read from any depth and comes back as a problem text.
 */
#include "engine/assets/Fields.h"

#include <charconv>

#include "engine/assets/FieldReader.h"
#include "engine/assets/FieldWriter.h"
#include "engine/base/Color.h"
#include "engine/base/DateTime.h"
#include "engine/base/Geometry.h"

namespace Tarnvale {
namespace {

// Lends a Vec2 a Fields method. Visiting the Vec2 itself would call its VisitField again without
// end.
struct VectorFields {
    Vec2& vector;

    void Fields(FieldList& f) {
        f("x", vector.x);
        f("y", vector.y);
    }
};

struct ColorFields {
    Color& color;

    void Fields(FieldList& f) {
        f("r", color.r);
        f("g", color.g);
        f("b", color.b);
        f("a", color.a);
    }
};

Color ParseHexColor(std::string_view text) {
    const char* end = text.data() + text.size();
    std::uint32_t channels = 0;
    const bool hasShape = text.starts_with('#') && (text.size() == 7 || text.size() == 9);
    // The parse must reach the end of the text, so "#ffzz00" is rejected although it begins with
    // valid digits.
    if (!hasShape || std::from_chars(text.data() + 1, end, channels, 16).ptr != end) {
        FieldList::Reject("expected a colour such as \"#ffcc00\"");
    }
    if (text.size() == 7) return Color::Hex(channels);
    // The last two digits are the alpha: "#ffcc0080" gives the colour ffcc00 and 128 / 255, about
    // 0.5.
    return Color::Hex(channels >> 8, static_cast<float>(channels & 0xff) / 255);
}

std::optional<std::string> ReadSaved(std::string_view text, const FieldWalk& walk) {
    try {
        const auto fault = FieldReader::Read(Json::Parse(text), FieldList::Dialect::Saved, walk);
        if (!fault) return std::nullopt;
        return fault->field.empty() ? fault->problem : fault->field + ": " + fault->problem;
    } catch (const JsonError& notJson) {
        return notJson.what();
    }
}

}  // namespace

void FieldList::Reject(std::string_view problem) {
    throw JsonError(std::string(problem));
}

void VisitField(FieldList& f, DateTime& time) {
    // Both ways go through text: writing sends this string out, and reading replaces it before it
    // is parsed.
    std::string text = time.ToString();
    f.Visit(text);
    if (!f.IsReading()) return;
    const std::optional<DateTime> read = DateTime::Parse(text);
    if (!read) f.Reject("expected a date and time");
    time = *read;
}

void VisitField(FieldList& f, Vec2& vector) {
    // IsReading() comes first because Source() is null while writing. Writing thus takes the
    // object form.
    if (f.IsReading() && f.Source()->IsArray()) {
        std::vector<float> pair;
        f.Visit(pair);
        if (pair.size() != 2) f.Reject("expected two numbers");
        vector = {pair[0], pair[1]};
    } else {
        VectorFields fields{vector};
        f.Visit(fields);
    }
}

void VisitField(FieldList& f, Color& color) {
    if (f.IsReading() && f.Source()->IsString()) {
        color = ParseHexColor(f.Source()->AsString());
    } else {
        ColorFields fields{color};
        f.Visit(fields);
    }
}

std::string WriteFields(const FieldWalk& walk) {
    FieldWriter writer;
    walk(writer);
    return writer.TakeText();
}

std::optional<std::string> ReadFields(std::string_view text, const FieldWalk& walk) {
    // A fault can come after some fields are already overwritten, so the former values are saved
    // first and read back on failure.
    const std::string former = WriteFields(walk);
    auto problem = ReadSaved(text, walk);
    if (problem) ReadSaved(former, walk);
    return problem;
}

}  // namespace Tarnvale
