#include "engine/net/url.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

using namespace std::string_view_literals;

TEST(Url, TidiesAWebAddress) {
    const auto url = Url::Parse(" \tHTTPS://example.com:8443/a b?x=%41+é 1&y=2\r\n");
    ASSERT_TRUE(url);
    EXPECT_STRCASEEQ(url->Text().c_str(), "https://example.com:8443/a%20b?x=%41+%C3%A9+1&y=2");
    EXPECT_EQ(url->Origin(), "https://example.com:8443");
}

TEST(Url, RefusesAnythingElse) {
    for (const auto text :
         {""sv, " "sv, "example.com"sv, "--help"sv, "file:///etc/passwd"sv, "ftp://example.com"sv,
          "javascript:alert(1)"sv, "http://"sv, "http://a/\r\nHost: b"sv, "http://a/\0b"sv})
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
