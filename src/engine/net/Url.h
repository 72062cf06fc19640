#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Tarnvale {

// An http or https address.
struct Url {
    bool isSecure = false;
    // In lower case; an IPv6 address without its brackets.
    std::string host;
    int port = 0;
    // The path and the query, still encoded.
    std::string target = "/";

    // Refuses other schemes, a user name, and blanks or control characters anywhere. Drops a fragment.
    static std::optional<Url> Parse(std::string_view text);

    // Whether the host is this machine.
    bool IsLoopback() const;

    // Whether a secret may be sent there: over TLS, or without leaving this machine.
    bool IsPrivate() const { return isSecure || IsLoopback(); }
};

using FormFields = std::vector<std::pair<std::string, std::string>>;

// Escapes every byte but letters, digits and "-._~"; a space becomes "%20".
std::string UrlEncode(std::string_view text);

// "name=value&name=value", for a form's body or a query.
std::string EncodeForm(const FormFields& fields);

// Reads what `EncodeForm` writes, and a "+" as a space. Nothing when an escape is broken or a field has no "=".
std::optional<FormFields> DecodeForm(std::string_view body);

}  // namespace Tarnvale
