/*
 * Turns text into a Json value by letting the library's event parser drive a builder. The builder
 * keeps a stack of the containers still open: a finished value goes into the innermost one, or
 * becomes the result when none is open. A container is itself added to its parent only once it
 * closes. Bad syntax and too deep nesting both leave as a JsonError thrown from inside the events,
 * so `Parse` needs no flag from the library.
 */
#include <fmt/core.h>

#include <algorithm>
#include <nlohmann/json.hpp>

#include "engine/assets/Json.h"

namespace Tarnvale {
namespace {

// Builds a Json from the events of the library's parser, which fixes the names of these functions.
class JsonBuilder {
public:
    explicit JsonBuilder(std::string_view parsed) : text(parsed) {}

    Json TakeResult() { return std::move(result); }

    bool null() { return Add({}); }
    bool boolean(bool flag) { return Add(flag); }
    bool number_integer(std::int64_t number) { return Add(number); }
    bool number_float(double number, const std::string&) { return Add(number); }
    bool string(std::string& characters) { return Add(std::move(characters)); }
    bool binary(nlohmann::json::binary_t&) { return false; }

    bool number_unsigned(std::uint64_t number) {
        if (std::in_range<std::int64_t>(number)) return Add(static_cast<std::int64_t>(number));
        // Above 2^63 - 1 the number becomes the nearest double: 18446744073709551615 is kept as
        // 2^64.
        return Add(static_cast<double>(number));
    }

    bool start_array(std::size_t) { return Open(); }
    // `Close` has taken the list off the stack before `Add` runs, so the list lands in its parent
    // and not in itself.
    bool end_array() { return Add(Close().items); }
    bool start_object(std::size_t) { return Open(); }
    bool end_object() { return Add(Close().members); }

    bool key(std::string& name) {
        // The null is a placeholder that the next `Add` fills. A repeated name is appended again,
        // not merged.
        open.back().members.emplace_back(std::move(name), Json());
        return true;
    }

    // The library's own message quotes the text, which may hold a secret.
    bool parse_error(std::size_t position, const std::string&, const std::exception&) {
        const std::string_view read = text.substr(0, position);
        throw JsonError(fmt::format("not valid JSON at line {}, column {}", std::ranges::count(read, '\n') + 1,
                                    read.size() - (read.rfind('\n') + 1)));
    }

private:
    struct Container {
        Json::Array items;
        Json::Object members;
    };

    bool Open() {
        // Tested before the new container is added, so 64 may be open at once and the 65th throws.
        if (open.size() == Json::MaxDepth) throw JsonError("JSON nested too deeply");
        open.emplace_back();
        return true;
    }

    Container Close() {
        Container closed = std::move(open.back());
        open.pop_back();
        return closed;
    }

    bool Add(Json value) {
        if (open.empty()) {
            result = std::move(value);
        } else if (open.back().members.empty()) {
            // No members means a list here, because in an object `key` has added a member before
            // any value arrives.
            open.back().items.push_back(std::move(value));
        } else {
            open.back().members.back().second = std::move(value);
        }
        return true;
    }

    std::string_view text;
    std::vector<Container> open;
    Json result;
};

}  // namespace

Json Json::Parse(std::string_view text) {
    // The library takes a zero byte for the end of the text.
    if (text.find('\0') != std::string_view::npos) throw JsonError("not valid JSON: it holds a zero byte");
    JsonBuilder builder(text);
    nlohmann::json::sax_parse(text, &builder);
    return builder.TakeResult();
}

}  // namespace Tarnvale
