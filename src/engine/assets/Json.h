#pragma once

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace Tarnvale {

// Text that is not JSON, or a value of another kind than was asked for.
struct JsonError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// A JSON value. An object's members keep their order.
//     Json reply = Json::Object{{"status", "ok"}, {"counts", Json::Array{1, 2}}};
class Json {
public:
    using Array = std::vector<Json>;
    using Member = std::pair<std::string, Json>;
    using Object = std::vector<Member>;

    // Deeper text is refused, so that no input can exhaust the stack.
    static constexpr int MaxDepth = 64;

    Json() = default;
    Json(bool flag) : value(flag) {}
    Json(int number) : value(std::int64_t{number}) {}
    Json(std::int64_t number) : value(number) {}
    Json(float number) : value(number) {}
    Json(double number) : value(number) {}
    Json(const char* text) : Json(std::string_view(text)) {}
    Json(std::string_view text);
    Json(std::string text);
    Json(Array items);
    Json(Object members);

    // Defined out of line, which spares every including file their code.
    Json(const Json&);
    Json(Json&&) noexcept;
    Json& operator=(const Json&);
    Json& operator=(Json&&) noexcept;
    ~Json();

    // Throws JsonError, saying where the text went wrong without quoting it.
    static Json Parse(std::string_view text);
    static std::optional<Json> TryParse(std::string_view text);

    // One line, which Parse reads back. JsonWriter tells how numbers and broken UTF-8 are written.
    std::string ToString() const;

    bool IsNull() const { return std::holds_alternative<std::monostate>(value); }
    bool IsBool() const { return std::holds_alternative<bool>(value); }
    bool IsNumber() const;
    bool IsString() const { return std::holds_alternative<std::string>(value); }
    bool IsArray() const { return std::holds_alternative<Array>(value); }
    bool IsObject() const { return std::holds_alternative<Object>(value); }

    // Each throws JsonError for a value of another kind; the integer forms also for a fraction or a number too large.
    bool AsBool() const;
    int AsInt() const;
    std::int64_t AsInt64() const;
    double AsDouble() const;
    const std::string& AsString() const;
    const Array& Items() const;
    const Object& Members() const;

    // The text, or `fallback` for a value of another kind.
    std::string StringOr(std::string_view fallback) const;

    // Null when there is no such member or this is no object. Of two members with one name the later counts.
    const Json* Find(std::string_view name) const;
    const Json& operator[](std::string_view name) const;

    // A null value becomes an object, or an array, on first use. Both answer the stored value.
    Json& Set(std::string_view name, Json member);
    Json& Push(Json item);

    // Numbers are equal by their worth; objects only with their members in the same order.
    bool operator==(const Json& other) const;

private:
    friend class JsonWriter;

    template <class Kind>
    const Kind& As(std::string_view expected) const;

    std::variant<std::monostate, bool, std::int64_t, float, double, std::string, Array, Object> value;
};

}  // namespace Tarnvale
