/*
 * Feeds addresses to Url::Parse and checks the parts it splits them into, the malformed or
 * ambiguous texts it refuses, and which of the accepted ones IsPrivate counts as private.
 */
#include "engine/net/Url.h"

#include <gtest/gtest.h>

namespace Tarnvale {

TEST(Url, SplitsAnAddress) {
    const auto parts = [](const char* text) {
        const Url url = Url::Parse(text).value();
        return std::tuple(url.isSecure, url.host, url.port, url.target);
    };
    EXPECT_EQ(parts("HTTPS://Example.org"), std::tuple(true, "example.org", 443, "/"));
    // The target gains its leading slash here, its %20 stays escaped, and the fragment after # is
    // dropped.
    EXPECT_EQ(parts("http://example.org?a=%20#top"), std::tuple(false, "example.org", 80, "/?a=%20"));
    EXPECT_EQ(parts("http://[::1]:8080/v1/time"), std::tuple(false, "::1", 8080, "/v1/time"));
}

TEST(Url, RefusesWhatCouldMislead) {
    // Ports must lie in 1 to 65535 and be digits to the end, so 8x is not read as 8.
    for (const char* text : {"", "example.org", "file:///etc/passwd", "http://", "http://a:0", "http://a:65536",
                             "http://a:8x", "http://localhost@example.org", "http://localhost:80@example.org",
                             "http://[::1", "http://[::1]x", "http://a/\r\nHost: b"}) {
        EXPECT_FALSE(Url::Parse(text)) << text;
    }
}

TEST(Url, PlainHttpIsPrivateOnlyOnThisMachine) {
    for (const char* text : {"https://example.org", "http://localhost:1", "http://127.0.0.2", "http://[::1]"}) {
        EXPECT_TRUE(Url::Parse(text).value().IsPrivate()) << text;
    }
    // A loopback name or address counts only as the whole host, not as its beginning.
    for (const char* text :
         {"http://127.0.0.1.example.org", "http://localhost.example.org", "http://10.0.0.1", "http://[::2]"}) {
        EXPECT_FALSE(Url::Parse(text).value().IsPrivate()) << text;
    }
}

}  // namespace Tarnvale
