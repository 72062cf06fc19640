/*
 * Takes web addresses apart and translates form fields to and from their encoded text. The parsers
 * work on a view that shrinks from the front: Take and TakeUntil remove what they recognise, and
 * the next step goes on with the rest. Malformed input gives an empty optional instead of a
 * partial result.
 */
#include "engine/net/Url.h"

#include <arpa/inet.h>
#include <fmt/core.h>

#include <algorithm>
#include <charconv>

namespace Tarnvale {
namespace {

bool IsUnreserved(char symbol) {
    return (symbol >= 'a' && symbol <= 'z') || (symbol >= 'A' && symbol <= 'Z') || (symbol >= '0' && symbol <= '9') ||
           std::string_view("-._~").find(symbol) != std::string_view::npos;
}

bool IsVisible(char symbol) {
    // Leaves out blanks, control characters and everything beyond ASCII, so no line break can
    // reach the request through an address.
    return symbol > ' ' && symbol <= '~';
}

std::string Lowered(std::string_view text) {
    std::string lowered(text);
    for (char& symbol : lowered) {
        if (symbol >= 'A' && symbol <= 'Z') symbol += 'a' - 'A';
    }
    return lowered;
}

// Takes what stands before the first of `stops` off the front of `text`.
std::string_view TakeUntil(std::string_view& text, std::string_view stops) {
    // Where none of the stops occurs, the search gives npos and the whole text is taken.
    const std::string_view taken = text.substr(0, text.find_first_of(stops));
    text.remove_prefix(taken.size());
    return taken;
}

bool Take(std::string_view& text, std::string_view prefix) {
    if (!text.starts_with(prefix)) return false;
    text.remove_prefix(prefix.size());
    return true;
}

bool TakeHost(std::string_view& authority, std::string& host) {
    if (Take(authority, "[")) {
        // The host is kept without its brackets, which is the form inet_pton reads.
        host = Lowered(TakeUntil(authority, "]"));
        in6_addr address;
        return Take(authority, "]") && inet_pton(AF_INET6, host.c_str(), &address) == 1;
    }
    host = Lowered(TakeUntil(authority, ":"));
    // An "@" is not unreserved, so an address with a user name before the host is refused.
    return !host.empty() && std::ranges::all_of(host, IsUnreserved);
}

bool ReadPort(std::string_view text, int& port) {
    if (!Take(text, ":")) return false;
    // The number must fill the rest of the text: ":8080" gives 8080, while ":", ":80a" and
    // ":70000" are refused.
    const auto [stop, error] = std::from_chars(text.data(), text.data() + text.size(), port);
    return error == std::errc() && stop == text.data() + text.size() && port > 0 && port <= 65535;
}

int HexDigit(char symbol) {
    if (symbol >= '0' && symbol <= '9') return symbol - '0';
    if (symbol >= 'a' && symbol <= 'f') return symbol - 'a' + 10;
    if (symbol >= 'A' && symbol <= 'F') return symbol - 'A' + 10;
    return -1;
}

std::optional<std::string> UrlDecode(std::string_view text) {
    std::string decoded;
    for (std::size_t at = 0; at < text.size(); ++at) {
        if (text[at] == '+') {
            decoded += ' ';
        } else if (text[at] != '%') {
            decoded += text[at];
        } else {
            // Both digits must lie within the text. "%41" gives 4 * 16 + 1 = 65, an "A", while
            // "%4" and "%4G" fail the whole text.
            const int high = at + 2 < text.size() ? HexDigit(text[at + 1]) : -1;
            const int low = high >= 0 ? HexDigit(text[at + 2]) : -1;
            if (low < 0) return std::nullopt;
            decoded += static_cast<char>(high * 16 + low);
            at += 2;
        }
    }
    return decoded;
}

}  // namespace

std::optional<Url> Url::Parse(std::string_view text) {
    if (!std::ranges::all_of(text, IsVisible)) return std::nullopt;
    const std::string scheme = Lowered(TakeUntil(text, ":"));
    if ((scheme != "http" && scheme != "https") || !Take(text, "://")) return std::nullopt;

    Url url{.isSecure = scheme == "https"};
    url.port = url.isSecure ? 443 : 80;
    std::string_view authority = TakeUntil(text, "/?#");
    if (!TakeHost(authority, url.host)) return std::nullopt;
    // Without a port, the scheme's default from above stands. Anything else left after the host
    // must be a colon and a valid number.
    if (!authority.empty() && !ReadPort(authority, url.port)) return std::nullopt;

    Take(text, "/");
    // The fragment after "#" is left out, and the query stays: "/a?b#c" appends "a?b".
    url.target += TakeUntil(text, "#");
    return url;
}

bool Url::IsLoopback() const {
    in_addr version4;
    // The whole 127 block counts, not just its first address; ntohl brings that first byte to the
    // top, whatever the machine's byte order.
    if (inet_pton(AF_INET, host.c_str(), &version4) == 1) return ntohl(version4.s_addr) >> 24 == IN_LOOPBACKNET;
    in6_addr version6;
    if (inet_pton(AF_INET6, host.c_str(), &version6) == 1) return IN6_IS_ADDR_LOOPBACK(&version6);
    return host == "localhost";
}

std::string UrlEncode(std::string_view text) {
    std::string encoded;
    for (const char symbol : text) {
        if (IsUnreserved(symbol)) {
            encoded += symbol;
        } else {
            // The cast keeps a byte above 127 from being formatted as a negative number: 0xC3
            // becomes "%C3". A space becomes "%20" and a plus "%2B", which UrlDecode turns back.
            encoded += fmt::format("%{:02X}", static_cast<unsigned char>(symbol));
        }
    }
    return encoded;
}

std::string EncodeForm(const FormFields& fields) {
    std::string encoded;
    for (const auto& [name, value] : fields) {
        if (!encoded.empty()) encoded += '&';
        encoded += UrlEncode(name) + '=' + UrlEncode(value);
    }
    return encoded;
}

std::optional<FormFields> DecodeForm(std::string_view body) {
    FormFields fields;
    while (!body.empty()) {
        std::string_view field = TakeUntil(body, "&");
        Take(body, "&");
        const std::size_t equals = field.find('=');
        // An ampersand at the very end is accepted, but an empty field, as in "a=1&&b=2", has no
        // equals sign and fails the body. Only the first equals sign divides, so "a=b=c" gives "a"
        // the value "b=c".
        if (equals == std::string_view::npos) return std::nullopt;
        auto name = UrlDecode(field.substr(0, equals));
        auto value = UrlDecode(field.substr(equals + 1));
        if (!name || !value) return std::nullopt;
        fields.emplace_back(std::move(*name), std::move(*value));
    }
    return fields;
}

}  // namespace Tarnvale
