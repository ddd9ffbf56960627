/*
 * Parses addresses and checks what can be read from the result: the tidied text, the origin and
 * whether the host is this machine. Parse returns an empty optional for an address it refuses, so
 * the tests assert on it before use or call value(), which throws when empty.
 */
#include "engine/net/url.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

using namespace std::string_view_literals;

TEST(Url, TidiesAWebAddress) {
    const auto url = Url::Parse(" \tHTTPS://example.com:8443/a b?x=%41+é 1&y=2\r\n");
    ASSERT_TRUE(url);
    // Compared without regard to case, because escapes may be written %C3 or %c3. A space becomes
    // %20 in the path but + in the query, and the %41 that came escaped stays as it was.
    EXPECT_STRCASEEQ(url->Text().c_str(), "https://example.com:8443/a%20b?x=%41+%C3%A9+1&y=2");
    EXPECT_EQ(url->Origin(), "https://example.com:8443");
}

TEST(Url, NamesOneOriginHoweverItIsSpelled) {
    // A port is dropped only when it is the scheme's own: 80 goes for http, even written 0080, but
    // stays for https. %31 is the digit 1, and a host of 1 is the address 0.0.0.1.
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"http://LOCALHOST:8080", "http://localhost:8080"},
        {"HTTP://Example.COM/Path", "http://example.com"},
        {"http://127.0.0.1:80", "http://127.0.0.1"},
        {"http://127.0.0.1:0080/", "http://127.0.0.1"},
        {"https://example.com:443", "https://example.com"},
        {"https://example.com:80", "https://example.com:80"},
        {"http://example.com:443", "http://example.com:443"},
        {"http://[::1]:80", "http://[::1]"},
        {"http://127.0.0.1", "http://127.0.0.1"},
        {"http://1", "http://0.0.0.1"},
        {"http:/%31", "http://0.0.0.1"},
        {"http://%6c%4fcalhost:8080", "http://localhost:8080"},
    };
    for (const auto& [text, origin] : cases) {
        const auto url = Url::Parse(text);
        ASSERT_TRUE(url) << text;
        EXPECT_EQ(url->Origin(), origin) << text;
        EXPECT_TRUE(url->Text().starts_with(std::string(origin) + '/')) << url->Text();
    }
}

TEST(Url, RefusesAnythingElse) {
    // The sv suffix keeps the full length, so the address with a zero byte in it reaches Parse
    // whole.
    for (const auto text :
         {""sv, " "sv, "example.com"sv, "--help"sv, "file:///etc/passwd"sv, "ftp://example.com"sv,
          "javascript:alert(1)"sv, "http://"sv, "http://a/\r\nHost: b"sv, "http://a/\0b"sv,
          "https://[fe80::1%25eth0]:8443"sv, "http://game%25.example"sv})
        EXPECT_FALSE(Url::Parse(text)) << text;
}

TEST(Url, KnowsThisMachineFromItsLookAlikes) {
    for (const char* text :
         {"http://127.0.0.1:80", "http://127.9.8.7", "http://LocalHost/", "http://[::1]:9"})
        EXPECT_TRUE(Url::Parse(text).value().IsLoopback()) << text;
    for (const char* text :
         {"http://127.0.0.1.example.com", "http://localhost.example.com", "http://128.0.0.1",
          "http://127.0.0.1@example.com", "http://example.com#@127.0.0.1"})
        EXPECT_FALSE(Url::Parse(text).value().IsLoopback()) << text;
}

}  // namespace
}  // namespace engine
