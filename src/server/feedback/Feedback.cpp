#include "server/feedback/Feedback.h"

#include <fmt/core.h>

#include <algorithm>
#include <charconv>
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
    std::string Feedback::*text = nullptr;
    int Feedback::*number = nullptr;
    std::size_t limit = MAX_DETAIL_CHARACTERS;
};

// In the form's order, under the names that the web form gave its fields, which other services of this kind still
// expect.
constexpr FormField FIELDS[] = {
    {"entry.1210705266", &Feedback::text, nullptr, MAX_FEEDBACK_CHARACTERS},
    {"entry.47930214", nullptr, &Feedback::rating},
    {"entry.1470439805", &Feedback::version},
    {"entry.979420909", &Feedback::operatingSystem},
    {"entry.175704844", &Feedback::processor},
    {"entry.1543662498", nullptr, &Feedback::memoryMegabytes},
    {"entry.644503483", &Feedback::graphicsInterface},
    {"entry.1806492122", &Feedback::graphicsDevice},
    {"entry.1799861857", nullptr, &Feedback::graphicsMemoryMegabytes},
    {"entry.661086195", &Feedback::graphicsVendor},
    {"entry.1868838528", &Feedback::model},
};

std::size_t CharactersOf(std::string_view text) {
    std::size_t count = 0;
    for (; !text.empty(); ++count) Utf8::TakeFirst(text);
    return count;
}

std::string Checked(std::string_view name, std::string value, std::size_t limit) {
    if (CharactersOf(value) > limit) throw Refusal(ErrorCode::TooLarge, fmt::format("The field {} is too long", name));
    return value;
}

int Number(std::string_view name, std::string_view value) {
    int number = 0;
    const auto [stop, error] = std::from_chars(value.data(), value.data() + value.size(), number);
    if (error != std::errc() || stop != value.data() + value.size()) {
        throw Refusal(ErrorCode::Malformed, fmt::format("The field {} is no whole number", name));
    }
    return number;
}

}  // namespace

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
    std::set<std::string_view> seen;
    for (const auto& [name, value] : *fields) {
        if (!seen.insert(name).second) throw Refusal(ErrorCode::Malformed, fmt::format("The field {} repeats", name));
        const auto field = std::ranges::find(FIELDS, name, &FormField::name);
        if (field == std::end(FIELDS)) throw Refusal(ErrorCode::Malformed, "The feedback has a field of another form");
        if (field->text) {
            feedback.*field->text = Checked(name, value, field->limit);
        } else {
            feedback.*field->number = Number(name, value);
        }
    }
    if (seen.size() != std::size(FIELDS)) throw Refusal(ErrorCode::Malformed, "The feedback lacks a field");
    if (feedback.text.empty()) throw Refusal(ErrorCode::Malformed, "The feedback says nothing");
    return feedback;
}

}  // namespace Tarnvale::Server
