#include "server/feedback/Feedback.h"

#include <fmt/core.h>

#include <charconv>
#include <set>

#include "engine/text/Utf8.h"
#include "server/Refusal.h"

namespace Tarnvale::Server {
namespace {

// The names that the web form gave its fields, which other services of this kind still expect.
constexpr std::string_view TEXT = "entry.1210705266";
constexpr std::string_view RATING = "entry.47930214";
constexpr std::string_view VERSION = "entry.1470439805";
constexpr std::string_view OPERATING_SYSTEM = "entry.979420909";
constexpr std::string_view PROCESSOR = "entry.175704844";
constexpr std::string_view MEMORY = "entry.1543662498";
constexpr std::string_view GRAPHICS_INTERFACE = "entry.644503483";
constexpr std::string_view GRAPHICS_DEVICE = "entry.1806492122";
constexpr std::string_view GRAPHICS_MEMORY = "entry.1799861857";
constexpr std::string_view GRAPHICS_VENDOR = "entry.661086195";
constexpr std::string_view MODEL = "entry.1868838528";

// What a device may say of itself.
constexpr std::size_t MAX_DETAIL_CHARACTERS = 200;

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
    return {{std::string(TEXT), text},
            {std::string(RATING), std::to_string(rating)},
            {std::string(VERSION), version},
            {std::string(OPERATING_SYSTEM), operatingSystem},
            {std::string(PROCESSOR), processor},
            {std::string(MEMORY), std::to_string(memoryMegabytes)},
            {std::string(GRAPHICS_INTERFACE), graphicsInterface},
            {std::string(GRAPHICS_DEVICE), graphicsDevice},
            {std::string(GRAPHICS_MEMORY), std::to_string(graphicsMemoryMegabytes)},
            {std::string(GRAPHICS_VENDOR), graphicsVendor},
            {std::string(MODEL), model}};
}

Feedback Feedback::FromForm(std::string_view body) {
    const std::optional<FormFields> fields = DecodeForm(body);
    if (!fields) throw Refusal(ErrorCode::Malformed, "The feedback is no form");

    Feedback feedback;
    std::set<std::string_view> seen;
    for (const auto& [name, value] : *fields) {
        if (!seen.insert(name).second) throw Refusal(ErrorCode::Malformed, fmt::format("The field {} repeats", name));
        const auto detail = [&](std::string& field) { field = Checked(name, value, MAX_DETAIL_CHARACTERS); };
        if (name == TEXT) {
            feedback.text = Checked(name, value, MAX_FEEDBACK_CHARACTERS);
        } else if (name == RATING) {
            feedback.rating = Number(name, value);
        } else if (name == VERSION) {
            detail(feedback.version);
        } else if (name == OPERATING_SYSTEM) {
            detail(feedback.operatingSystem);
        } else if (name == PROCESSOR) {
            detail(feedback.processor);
        } else if (name == MEMORY) {
            feedback.memoryMegabytes = Number(name, value);
        } else if (name == GRAPHICS_INTERFACE) {
            detail(feedback.graphicsInterface);
        } else if (name == GRAPHICS_DEVICE) {
            detail(feedback.graphicsDevice);
        } else if (name == GRAPHICS_MEMORY) {
            feedback.graphicsMemoryMegabytes = Number(name, value);
        } else if (name == GRAPHICS_VENDOR) {
            detail(feedback.graphicsVendor);
        } else if (name == MODEL) {
            detail(feedback.model);
        } else {
            throw Refusal(ErrorCode::Malformed, "The feedback has a field of another form");
        }
    }
    if (seen.size() != feedback.ToForm().size()) throw Refusal(ErrorCode::Malformed, "The feedback lacks a field");
    if (feedback.text.empty()) throw Refusal(ErrorCode::Malformed, "The feedback says nothing");
    return feedback;
}

}  // namespace Tarnvale::Server
