/*
 * Turns Feedback into a web form and back, with the table FIELDS deciding both ways which form
 * field belongs to which member. ToForm writes every field in the table's order. FromForm takes a
 * body from outside and accepts it only if each field of the table comes exactly once; texts pass
 * through Checked and numbers through Number before they are stored. Whatever does not fit ends in
 * a Refusal.
 */
#include "server/feedback/Feedback.h"

#include <fmt/core.h>

#include <algorithm>
#include <charconv>
#include <optional>
#include <set>

#include "engine/text/Utf8.h"
#include "server/Refusal.h"

namespace Tarnvale::Server {
namespace {

// What a device may say of itself.
constexpr std::size_t MAX_DETAIL_CHARACTERS = 200;

// One field of the form: either a text, at most `limit` characters long, or a whole number.
struct FormField {
    std::string_view name;
    // What it holds, for the messages.
    std::string_view label;
    // Exactly one of these two pointers must be set: the code tests `text`, and follows `number`
    // when it is null.
    std::string Feedback::*text = nullptr;
    int Feedback::*number = nullptr;
    // Applies to texts alone; numbers are bounded by what an int holds.
    std::size_t limit = MAX_DETAIL_CHARACTERS;
};

// In the form's order, under the names that the web form gave its fields, which other services of this kind still
// expect.
constexpr FormField FIELDS[] = {
    {"entry.1210705266", "text", &Feedback::text, nullptr, MAX_FEEDBACK_CHARACTERS},
    {"entry.47930214", "rating", nullptr, &Feedback::rating},
    {"entry.1470439805", "version", &Feedback::version},
    {"entry.979420909", "operating system", &Feedback::operatingSystem},
    {"entry.175704844", "processor", &Feedback::processor},
    {"entry.1543662498", "memory", nullptr, &Feedback::memoryMegabytes},
    {"entry.644503483", "graphics interface", &Feedback::graphicsInterface},
    {"entry.1806492122", "graphics device", &Feedback::graphicsDevice},
    {"entry.1799861857", "graphics memory", nullptr, &Feedback::graphicsMemoryMegabytes},
    {"entry.661086195", "graphics vendor", &Feedback::graphicsVendor},
    {"entry.1868838528", "model", &Feedback::model},
};

// Gives messages such as "The field entry.47930214 (rating) is no whole number".
Refusal Refused(ErrorCode code, const FormField& field, std::string_view problem) {
    return Refusal(code, fmt::format("The field {} ({}) {}", field.name, field.label, problem));
}

// What makes the text unfit for whoever reads it later, if anything: it must be UTF-8 in its shortest form, and hold
// no control character, which a terminal would act upon, but tabs and line breaks.
std::optional<std::string_view> FaultIn(std::string_view text) {
    // The smallest code that needs each length, indexed by length. The entry for 0 is never
    // reached.
    constexpr char32_t shortest[] = {0, 0, 0x80, 0x800, 0x10000};
    while (!text.empty()) {
        // A plain char may be signed, and bytes from 0x80 up would then compare as negative.
        const auto lead = static_cast<unsigned char>(text.front());
        // Bytes 0x80 to 0xbf only continue a character, and none starts with 0xf8 or more, so both
        // get length 0.
        const std::size_t length = lead < 0x80   ? 1
                                   : lead < 0xc0 ? 0
                                   : lead < 0xe0 ? 2
                                   : lead < 0xf0 ? 3
                                   : lead < 0xf8 ? 4
                                                 : 0;
        if (length == 0 || text.size() < length) return "is not UTF-8";
        // The mask keeps the lead byte's own bits. For 0xc3 0xa9 the length is 2 and the mask
        // 0x1f, which leaves 3; the next byte adds 0x29, and 3 << 6 | 0x29 is 0xe9.
        char32_t code = length == 1 ? lead : lead & (0x7f >> length);
        for (std::size_t index = 1; index < length; ++index) {
            const auto next = static_cast<unsigned char>(text[index]);
            if ((next & 0xc0) != 0x80) return "is not UTF-8";
            code = code << 6 | (next & 0x3f);
        }
        // Refuses longer spellings of short codes: 0xc0 0xaf decodes to 0x2f, which is below 0x80.
        // Codes past the end of Unicode and surrogates are no characters either.
        if (code < shortest[length] || code > 0x10ffff || (code >= 0xd800 && code <= 0xdfff)) return "is not UTF-8";
        // Covers 0x7f and the range 0x80 to 0x9f, which takes two bytes in UTF-8 and so has to be
        // tested on the decoded code.
        const bool isControl = code < 0x20 || (code >= 0x7f && code <= 0x9f);
        if (isControl && code != '\t' && code != '\n' && code != '\r') return "holds a control character";
        text.remove_prefix(length);
    }
    return std::nullopt;
}

std::size_t CharactersOf(std::string_view text) {
    std::size_t count = 0;
    for (; !text.empty(); ++count) Utf8::TakeFirst(text);
    return count;
}

std::string Checked(const FormField& field, std::string value) {
    // The encoding is checked first, so that the count below runs on valid UTF-8. The limit is in
    // characters: 200 letters of two bytes each still fit.
    if (const auto fault = FaultIn(value)) throw Refused(ErrorCode::Malformed, field, *fault);
    if (CharactersOf(value) > field.limit) throw Refused(ErrorCode::TooLarge, field, "is too long");
    return value;
}

int Number(const FormField& field, std::string_view value) {
    int number = 0;
    const auto [stop, error] = std::from_chars(value.data(), value.data() + value.size(), number);
    // The whole value must be used up: "12x" stops at the x, an empty value or a leading space
    // gives an error, and so does a number too large for an int. A minus sign is accepted.
    if (error != std::errc() || stop != value.data() + value.size()) {
        throw Refused(ErrorCode::Malformed, field, "is no whole number");
    }
    return number;
}

bool IsRating(int rating) {
    return rating == NO_FEEDBACK_RATING || (rating >= 1 && rating <= FEEDBACK_SMILEYS);
}

}  // namespace

// Empty texts are written too, since FromForm refuses a form that lacks a field.
FormFields Feedback::ToForm() const {
    FormFields form;
    for (const FormField& field : FIELDS) {
        form.emplace_back(std::string(field.name),
                          field.text ? this->*field.text : std::to_string(this->*field.number));
    }
    return form;
}

Feedback Feedback::FromForm(std::string_view body) {
    const std::optional<FormFields> fields = DecodeForm(body);
    if (!fields) throw Refusal(ErrorCode::Malformed, "The feedback is no form");

    Feedback feedback;
    // Holds views into `fields`, which must therefore stay alive and unchanged during the loop.
    std::set<std::string_view> seen;
    for (const auto& [name, value] : *fields) {
        if (!seen.insert(name).second) throw Refusal(ErrorCode::Malformed, fmt::format("The field {} repeats", name));
        const auto field = std::ranges::find(FIELDS, name, &FormField::name);
        if (field == std::end(FIELDS)) throw Refusal(ErrorCode::Malformed, "The feedback has a field of another form");
        if (field->text) {
            feedback.*field->text = Checked(*field, value);
        } else {
            feedback.*field->number = Number(*field, value);
        }
    }
    // The names seen are distinct and all in the table, so an equal count means that none is
    // missing: ten of the eleven are refused here.
    if (seen.size() != std::size(FIELDS)) throw Refusal(ErrorCode::Malformed, "The feedback lacks a field");
    // This line and the next name their field by its position, so text and rating must stay first
    // and second in FIELDS.
    if (feedback.text.empty()) throw Refused(ErrorCode::Malformed, FIELDS[0], "says nothing");
    if (!IsRating(feedback.rating)) throw Refused(ErrorCode::Malformed, FIELDS[1], "is not the number of a smiley");
    return feedback;
}

}  // namespace Tarnvale::Server
