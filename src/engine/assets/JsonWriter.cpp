/*
 * Writes JSON by appending to one string, with `needsComma` telling whether the next piece must be
 * set off from the one before. Whatever starts a value or a name passes through `Word`, which
 * writes that comma; closing brackets bypass it. `Value` walks a whole Json with the same calls
 * that a caller makes by hand. Nothing checks that brackets pair up or that a name precedes each
 * member, so the caller must keep that order.
 */
#include "engine/assets/JsonWriter.h"

#include <fmt/core.h>

#include <charconv>
#include <cmath>

#include "engine/assets/Json.h"

namespace Tarnvale {
namespace {

// The length of the well-formed sequence of two to four bytes that `text` starts with, or 0.
std::size_t Utf8SequenceLength(std::string_view text) {
    // The caller must pass at least one byte.
    const auto lead = static_cast<unsigned char>(text.front());
    if (lead < 0xc0 || lead > 0xf4) return 0;
    const std::size_t length = lead < 0xe0 ? 2 : lead < 0xf0 ? 3 : 4;
    if (text.size() < length) return 0;

    // The mask keeps the payload bits of the first byte: five, four or three for lengths 2, 3 and
    // 4. For c3 a9 that leaves 3, and 3 << 6 | 0x29 gives 0xe9.
    char32_t code = lead & (0x7f >> length);
    for (const char next : text.substr(1, length - 1)) {
        if ((next & 0xc0) != 0x80) return 0;
        code = code << 6 | (next & 0x3f);
    }
    // Indexed by length, this refuses characters spelled with more bytes than they need: c0 af
    // decodes to 0x2f, which is below 0x80.
    constexpr char32_t smallestOfLength[] = {0, 0, 0x80, 0x800, 0x10000};
    const bool isSurrogate = code >= 0xd800 && code <= 0xdfff;
    return code >= smallestOfLength[length] && code <= 0x10ffff && !isSurrogate ? length : 0;
}

}  // namespace

void JsonWriter::Name(std::string_view name) {
    String(name);
    text += ':';
    // `String` has just set the flag; left so, a comma would follow the colon.
    needsComma = false;
}

template <class Number>
void JsonWriter::Digits(Number number) {
    if (std::isnan(number)) return String("NaN");
    if (std::isinf(number)) return String(number > 0 ? "Infinity" : "-Infinity");
    char digits[32];
    // The shortest form depends on the type: 0.1f gives 0.1, but widened to double it would give
    // 0.10000000149011612. That is why floats are kept apart up to this point. A double of 2.0 is
    // written as 2 and parses back as a whole number, which compares equal.
    Word({digits, std::to_chars(digits, std::end(digits), number).ptr});
}

void JsonWriter::Integer(std::int64_t number) {
    Digits(number);
}

void JsonWriter::Float(float number) {
    Digits(number);
}

void JsonWriter::Double(double number) {
    Digits(number);
}

void JsonWriter::String(std::string_view characters) {
    // The opening quote goes through `Word` for the comma; the rest is appended directly, or each
    // character would be set off by one.
    Word("\"");
    while (!characters.empty()) {
        const auto symbol = static_cast<unsigned char>(characters.front());
        std::size_t taken = 1;
        if (symbol < 0x80) {
            Escape(symbol);
        } else if (const std::size_t length = Utf8SequenceLength(characters)) {
            text += characters.substr(0, length);
            taken = length;
        } else {
            // Just one byte is skipped, so reading resumes at the very next one. A sequence cut
            // short after e2 82 gives two replacement characters.
            text += "\uFFFD";
        }
        characters.remove_prefix(taken);
    }
    text += '"';
}

void JsonWriter::Value(const Json& json) {
    if (json.IsObject()) {
        BeginObject();
        for (const auto& [name, member] : json.Members()) {
            Name(name);
            Value(member);
        }
        EndObject();
    } else if (json.IsArray()) {
        BeginArray();
        for (const Json& item : json.Items()) Value(item);
        EndArray();
    } else if (json.IsString()) {
        String(json.AsString());
    } else if (json.IsBool()) {
        Bool(json.AsBool());
    } else if (json.IsNull()) {
        Null();
    } else if (const auto* whole = std::get_if<std::int64_t>(&json.value)) {
        Integer(*whole);
    } else if (const auto* single = std::get_if<float>(&json.value)) {
        Float(*single);
    } else {
        Double(json.AsDouble());
    }
}

void JsonWriter::Open(char bracket) {
    Word({&bracket, 1});
    // For [1,2] the cleared flag lets 1 follow the bracket bare, 1 sets it again, and so 2 gets
    // its comma.
    needsComma = false;
}

void JsonWriter::Close(char bracket) {
    text += bracket;
    needsComma = true;
}

void JsonWriter::Word(std::string_view word) {
    if (needsComma) text += ',';
    text += word;
    needsComma = true;
}

void JsonWriter::Escape(unsigned char symbol) {
    if (symbol == '\n') {
        text += "\\n";
    } else if (symbol < ' ') {
        text += fmt::format("\\u{:04x}", symbol);
    } else {
        if (symbol == '"' || symbol == '\\') text += '\\';
        text += static_cast<char>(symbol);
    }
}

}  // namespace Tarnvale
