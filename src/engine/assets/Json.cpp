/*
 * Reads, edits and compares a JSON value that is held in one variant. The strict readers go
 * through `As`, which throws when another kind is held, while `Find`, `operator[]` and `StringOr`
 * answer a substitute instead. `Set` and `Push` reuse the const readers and cast the constness
 * away, so reading and editing share one lookup rule and the same errors. References handed out
 * point into the value and last only until it is changed.
 */
#include "engine/assets/Json.h"

#include <fmt/core.h>

#include <cmath>

#include "engine/assets/JsonWriter.h"

namespace Tarnvale {
namespace {

[[noreturn]] void ThrowExpected(std::string_view expected) {
    throw JsonError(fmt::format("expected {}", expected));
}

}  // namespace

Json::Json(std::string_view text) : value(std::string(text)) {}
Json::Json(std::string text) : value(std::move(text)) {}
Json::Json(Array items) : value(std::move(items)) {}
Json::Json(Object members) : value(std::move(members)) {}

Json::Json(const Json&) = default;
Json::Json(Json&&) noexcept = default;
Json::~Json() = default;

// Both assignments take `other` out first, since it may lie inside this value.
Json& Json::operator=(const Json& other) {
    // The copy is complete before anything here changes, so a copy that throws leaves this value
    // as it was.
    return *this = Json(other);
}

Json& Json::operator=(Json&& other) noexcept {
    Json taken(std::move(other));
    value = std::move(taken.value);
    return *this;
}

std::optional<Json> Json::TryParse(std::string_view text) {
    try {
        // Only JsonError becomes an empty answer; other exceptions, such as a failed allocation,
        // still reach the caller.
        return Parse(text);
    } catch (const JsonError&) {
        return std::nullopt;
    }
}

std::string Json::ToString() const {
    JsonWriter writer;
    writer.Value(*this);
    return writer.TakeText();
}

template <class Kind>
const Kind& Json::As(std::string_view expected) const {
    const Kind* held = std::get_if<Kind>(&value);
    if (!held) ThrowExpected(expected);
    return *held;
}

bool Json::IsNumber() const {
    return std::holds_alternative<std::int64_t>(value) || std::holds_alternative<float>(value) ||
           std::holds_alternative<double>(value);
}

bool Json::AsBool() const {
    return As<bool>("true or false");
}

int Json::AsInt() const {
    const std::int64_t number = AsInt64();
    // A double such as 3e9 passes `AsInt64` as a whole number and is refused only here.
    if (!std::in_range<int>(number)) ThrowExpected("a whole number of 32 bits");
    return static_cast<int>(number);
}

std::int64_t Json::AsInt64() const {
    // Whole numbers are answered as stored, because a detour through double would round those
    // beyond 2^53.
    if (const auto* whole = std::get_if<std::int64_t>(&value)) return *whole;
    const double number = AsDouble();
    // 3.0 answers 3 and 3.5 throws. NaN fails the first test, as it equals nothing, and infinity
    // the second; without them the cast below would be undefined.
    if (std::trunc(number) != number || std::abs(number) >= 0x1p63) ThrowExpected("a whole number");
    return static_cast<std::int64_t>(number);
}

double Json::AsDouble() const {
    if (const auto* whole = std::get_if<std::int64_t>(&value)) return static_cast<double>(*whole);
    if (const auto* single = std::get_if<float>(&value)) return *single;
    return As<double>("a number");
}

const std::string& Json::AsString() const {
    return As<std::string>("a text");
}

const Json::Array& Json::Items() const {
    return As<Array>("a list");
}

const Json::Object& Json::Members() const {
    return As<Object>("an object");
}

std::string Json::StringOr(std::string_view fallback) const {
    return IsString() ? AsString() : std::string(fallback);
}

const Json* Json::Find(std::string_view name) const {
    if (!IsObject()) return nullptr;
    // Searching from the back meets the later of two equal names first, so `Set` replaces the same
    // member that reading answers.
    for (auto member = Members().rbegin(); member != Members().rend(); ++member) {
        if (member->first == name) return &member->second;
    }
    return nullptr;
}

const Json& Json::operator[](std::string_view name) const {
    // One shared null stands in for every absent member, so a chain like `json["a"]["b"]` may run
    // through missing names and still answer a valid reference.
    static const Json null;
    const Json* member = Find(name);
    return member ? *member : null;
}

Json& Json::Set(std::string_view name, Json member) {
    if (IsNull()) value = Object();
    // A member that exists is replaced in place and keeps its position. For a value that is
    // neither null nor an object `Find` answers null, and `Members` below then throws.
    if (const Json* existing = Find(name)) return const_cast<Json&>(*existing) = std::move(member);
    return const_cast<Object&>(Members()).emplace_back(name, std::move(member)).second;
}

Json& Json::Push(Json item) {
    if (IsNull()) value = Array();
    return const_cast<Array&>(Items()).emplace_back(std::move(item));
}

bool Json::operator==(const Json& other) const {
    // Whole 1 equals 1.0 through this branch. Two whole numbers skip it and are compared exactly,
    // since 2^53 and 2^53 + 1 would be equal as doubles.
    if (IsNumber() && other.IsNumber() && value.index() != other.value.index()) return AsDouble() == other.AsDouble();
    return value == other.value;
}

}  // namespace Tarnvale
