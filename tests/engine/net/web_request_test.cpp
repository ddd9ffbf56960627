/*
 * Runs a real client against a server on this machine and compares what both sides saw. Answer
 * picks the reply from the path, so a test chooses a behaviour by the address it asks for. A test
 * starts a request, lets the client work through Wait or Poll, then reads the error and text from
 * the request and the arrivals from the server's record.
 */
#include "engine/net/web_request.h"

#include <fmt/core.h>
#include <gmock/gmock.h>

#include <cstdlib>

#include "engine/net/web_client.h"
#include "support/loopback_server.h"

namespace engine {
namespace {

using namespace std::literals;
using Server = support::LoopbackServer;
using testing::HasSubstr;

/// A reply for each path. "/redirect" points at its query, and an unknown path answers with its name.
Server::Reply Answer(const Server::Request& request) {
    if (request.path == "/bytes")
        return {.body = "\x89PNG\0\xff"s};
    if (request.path == "/refused")
        return {.status = 400, .body = "why"};
    // 17 << 20 is 17 MiB, enough for the client to give up on the body as too large.
    if (request.path == "/huge")
        return {.body = std::string(17 << 20, 'x')};
    if (request.path == "/redirect")
        return {.status = 302, .location = request.query};
    if (request.path == "/circle")
        return {.status = 302, .location = "/circle"};
    if (request.path == "/hang")
        return {.delivery = Server::Delivery::Hang};
    if (request.path == "/drop")
        return {.delivery = Server::Delivery::Drop};
    if (request.path == "/truncate")
        return {.body = "{}{}", .delivery = Server::Delivery::Truncate};
    return {.body = request.path};
}

class WebRequestTest : public testing::Test {
protected:
    // The handle shares its state with the client, so a request started before the wait can be
    // read through it afterwards.
    WebRequest Finished(WebRequest request) {
        // Wait returns false if requests are still pending when the time is up. It returns as soon
        // as they are done, so 60 s is a limit and not a delay.
        EXPECT_TRUE(client->Wait(60s));
        EXPECT_TRUE(request.IsDone());
        return request;
    }

    // Declared before the client so that it outlives it, as members are destroyed in reverse
    // order.
    Server server{Answer};
    // Optional so that a test can destroy the client while requests are still open.
    std::optional<WebClient> client{std::in_place};
};

TEST_F(WebRequestTest, GetsBytesAndGoesPastAProxyToThisMachine) {
    // Using this proxy would fail the request, and no_proxy does not list the loopback host, so
    // the client has to bypass the proxy by itself.
    setenv("http_proxy", "http://127.0.0.1:1", 1);
    setenv("no_proxy", "example.com", 1);
    const WebRequest request = Finished(WebRequest::Get(server.Url("/bytes?a=%2B+&b=c d")));

    EXPECT_EQ(request.Error(), "");
    EXPECT_EQ(request.Text(), "\x89PNG\0\xff"s);
    EXPECT_EQ(server.Requests().at(0).method, "GET");
    EXPECT_EQ(server.Requests().at(0).query, "a=%2B+&b=c+d");
}

TEST_F(WebRequestTest, PostsAFormInOrderEvenWhenNobodyKeepsTheRequest) {
    WebForm form;
    form.Add("z", "あ &=+%20");
    form.Add("a b", "");
    form.Add("z", "\0"s);
    WebRequest::Post(server.Url("/report"), form);
    ASSERT_TRUE(client->Wait(60s));

    const Server::Request seen = server.Requests().at(0);
    EXPECT_EQ(seen.method, "POST");
    // "あ" is the three bytes E3 81 82. The % of "%20" is escaped too and gives %2520, and the
    // second z keeps its place at the end instead of joining the first.
    EXPECT_EQ(seen.body, "z=%E3%81%82+%26%3D%2B%2520&a+b=&z=%00");
    EXPECT_EQ(seen.form, form.Fields());
}

TEST_F(WebRequestTest, ReportsEveryKindOfFailure) {
    // The temporary server is gone at the end of this statement, which leaves an address whose
    // port has no listener.
    const std::string nobodyListens = Server(Answer).Url();
    // An empty error matches any message, though the loop still demands that there is one. An
    // empty text means that a partial or oversized body must not be handed out.
    const struct {
        std::string url, error, text;
    } cases[] = {
        {server.Url("/refused"), "400", "why"},
        {server.Url("/drop")},
        {server.Url("/truncate")},
        {server.Url("/huge"), "too large"},
        {server.Url("/circle"), "redirects"},
        {server.Url("/redirect?file:///etc/passwd"), "protocol"},
        {"file:///etc/passwd", "http"},
        {nobodyListens, "connect"},
    };
    for (const auto& [url, error, text] : cases) {
        SCOPED_TRACE(url);
        const WebRequest request = Finished(WebRequest::Get(url));
        EXPECT_NE(request.Error(), "");
        EXPECT_THAT(request.Error(), HasSubstr(error));
        EXPECT_EQ(request.Text(), text);
    }
}

TEST_F(WebRequestTest, SendsPlainHttpElsewhereOnlyWhenAllowed) {
    // This address is not a loopback one, yet it reaches this machine.
    const std::string elsewhere = fmt::format("http://0.0.0.0:{}/file", server.Port());
    setenv("no_proxy", "*", 1);
    for (const std::string& url : {elsewhere, server.Url("/redirect?" + elsewhere)}) {
        EXPECT_THAT(Finished(WebRequest::Get(url)).Error(), HasSubstr("Plain http"));
        EXPECT_EQ(Finished(WebRequest::Get(url, {.allowPlainHttp = true})).Text(), "/file");
    }
    // One arrival for each of the two addresses. If the refused requests had been sent as well,
    // there would be four.
    EXPECT_EQ(std::ranges::count(server.Requests(), "/file", &Server::Request::path), 2);
}

TEST_F(WebRequestTest, SendsNothingToAServerWhoseCertificateDoesNotVerify) {
    const Server impostor(Answer, Server::Security::SelfSigned);
    EXPECT_THAT(Finished(WebRequest::Get(impostor.Url("/"))).Error(), HasSubstr("peer certificate"));
    EXPECT_TRUE(impostor.Requests().empty());
}

TEST_F(WebRequestTest, ASilentServerHoldsUpNothingElse) {
    const WebRequest silent = WebRequest::Get(server.Url("/hang"));
    const WebRequest other = WebRequest::Get(server.Url("/other"));
    while (!other.IsDone())
        client->Poll();
    EXPECT_EQ(other.Text(), "/other");
    EXPECT_FALSE(client->Wait(20ms));
    EXPECT_EQ(client->Pending(), 1);
    EXPECT_FALSE(silent.IsDone());

    // Without a client nothing could finish a request, so the hanging one ends with an error, and
    // one started now is done with an error from the outset.
    client.reset();
    for (const WebRequest& orphan : {silent, WebRequest::Get(server.Url("/late"))}) {
        EXPECT_TRUE(orphan.IsDone());
        EXPECT_NE(orphan.Error(), "");
    }
}

}  // namespace
}  // namespace engine
