#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/net/Url.h"

namespace Tarnvale {

// What to ask of a web server. Certificates are always checked, and a redirection is not followed.
struct HttpRequest {
    std::string method = "GET";
    std::string url;
    std::vector<std::pair<std::string, std::string>> headers;
    std::string body;
    // For the whole exchange, from looking up the host to the answer's last byte.
    double timeoutSeconds = 10;
    // A longer body fails the request.
    std::size_t maxAnswerBytes = 4 << 20;

    static HttpRequest Get(std::string address) { return {.url = std::move(address)}; }

    static HttpRequest Post(std::string address, std::string contentType, std::string content) {
        return {"POST", std::move(address), {{"Content-Type", std::move(contentType)}}, std::move(content)};
    }

    static HttpRequest PostForm(std::string address, const FormFields& fields) {
        return Post(std::move(address), "application/x-www-form-urlencoded", EncodeForm(fields));
    }
};

struct HttpResponse {
    // 0 when no whole answer arrived.
    int status = 0;
    std::string body;
    // Empty exactly when the status is one of success. It quotes neither the address nor a body.
    std::string error;

    bool Succeeded() const { return error.empty(); }
};

}  // namespace Tarnvale
