/*
 * Runs an HTTP or HTTPS server on a background thread and answers each GET or POST with the reply
 * that a test's handler chooses. The library's worker threads enter through `Serve`, which turns
 * the request into a plain record, stores it and asks the handler under one lock, then delivers
 * the reply whole or broken off on purpose. The constructor returns once the server runs. The
 * destructor first frees the replies that hang, then stops the server and joins its thread.
 */
#include "support/loopback_server.h"

#include <fmt/core.h>
#include <httplib.h>
#include <openssl/evp.h>
#include <openssl/x509.h>

#include <latch>
#include <mutex>
#include <stdexcept>
#include <thread>

namespace support {
namespace {

constexpr const char* kHost = "127.0.0.1";
constexpr const char* kContentType = "application/octet-stream";

/// A server whose certificate is right in every way, but that no authority has signed.
std::unique_ptr<httplib::Server> MakeSelfSignedServer() {
    constexpr long kDay = 24L * 60 * 60;
    const std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> key(
        EVP_PKEY_Q_keygen(nullptr, nullptr, "EC", "P-256"), EVP_PKEY_free);
    const std::unique_ptr<X509, decltype(&X509_free)> certificate(X509_new(), X509_free);
    // The certificate owns this name, so the entry added below goes straight into it and nothing
    // here frees it.
    X509_NAME* name = X509_get_subject_name(certificate.get());
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>(kHost), -1,
                               -1, 0);
    // Issuer and subject are the same name, and the key signs its own certificate: that makes it
    // self-signed.
    X509_set_issuer_name(certificate.get(), name);
    X509_gmtime_adj(X509_getm_notBefore(certificate.get()), -kDay);
    X509_gmtime_adj(X509_getm_notAfter(certificate.get()), kDay);
    X509_set_pubkey(certificate.get(), key.get());
    // The signature covers the fields above, so it has to come after all of them.
    X509_sign(certificate.get(), key.get(), EVP_sha256());
    return std::make_unique<httplib::SSLServer>(certificate.get(), key.get());
}

// The library's own reading of a form sorts the fields and drops repeats.
LoopbackServer::Fields DecodeForm(const std::string& body) {
    LoopbackServer::Fields fields;
    std::istringstream stream(body);
    // Each field is parsed alone and appended, so "b=2&a=1&b=2" gives b, a, b. An empty body gives
    // no fields.
    for (std::string field; std::getline(stream, field, '&');) {
        httplib::Params one;
        httplib::detail::parse_query_text(field, one);
        fields.insert(fields.end(), one.begin(), one.end());
    }
    return fields;
}

LoopbackServer::Request Record(const httplib::Request& request) {
    // The query is cut from the raw target, so it stays encoded: "/a?b=%20" gives "b=%20".
    const size_t mark = request.target.find('?');
    const bool isForm = request.get_header_value("Content-Type") == "application/x-www-form-urlencoded";
    return {.method = request.method,
            .path = request.path,
            .query = mark == std::string::npos ? "" : request.target.substr(mark + 1),
            .form = isForm ? DecodeForm(request.body) : LoopbackServer::Fields(),
            .body = request.body};
}

/// Promises more than `part`, sends only that and hangs up.
void BreakOffAfter(const std::string& part, httplib::Response& response) {
    // The extra byte keeps the reply incomplete even for an empty part, which promises one byte
    // and sends none. Returning false tells the library to give up the connection.
    response.set_content_provider(part.size() + 1, kContentType,
                                  [part](size_t, size_t, httplib::DataSink& sink) {
                                      sink.write(part.data(), part.size());
                                      return false;
                                  });
}

}  // namespace

struct LoopbackServer::Inner {
    Inner(Handler handler, Security security) : handler(std::move(handler)), security(security) {}

    Handler handler;
    Security security;
    std::unique_ptr<httplib::Server> server;
    int port = 0;
    std::thread thread;
    std::latch stopping{1};
    std::mutex mutex;
    std::vector<Request> requests;

    // Notes the request before the handler sees it, and holds the lock through both, so handlers
    // run one at a time in the order noted. A handler must not call `Requests`, which takes the
    // same lock.
    Reply Ask(const Request& request) {
        const std::scoped_lock lock(mutex);
        requests.push_back(request);
        return handler(request);
    }

    void Serve(const httplib::Request& request, httplib::Response& response) {
        const Reply reply = Ask(Record(request));
        response.status = reply.status;
        if (!reply.location.empty())
            response.set_header("Location", reply.location);
        switch (reply.delivery) {
            case Delivery::Whole:
                return response.set_content(reply.body, kContentType);
            case Delivery::Hang:
                // The lock is free again by now, so a hanging reply holds up its own thread and no
                // other request.
                stopping.wait();
                [[fallthrough]];
            case Delivery::Drop:
                return BreakOffAfter("", response);
            case Delivery::Truncate:
                // A body of 10 bytes sends 5 and promises 6.
                return BreakOffAfter(reply.body.substr(0, reply.body.size() / 2), response);
        }
    }
};

LoopbackServer::LoopbackServer(Handler handler, Security security, int port)
    : inner(std::make_unique<Inner>(std::move(handler), security)) {
    inner->server =
        security == Security::Plain ? std::make_unique<httplib::Server>() : MakeSelfSignedServer();
    httplib::Server& server = *inner->server;
    // The bound pointer stays good because the destructor joins the server's thread before `inner`
    // goes.
    const auto serve = std::bind_front(&Inner::Serve, inner.get());
    server.Get(".*", serve).Post(".*", serve);

    // A connection that is kept alive would hold up the stop for seconds.
    server.set_keep_alive_max_count(1).set_tcp_nodelay(true);
    // Binding here, before the thread starts, fixes the port by the time the constructor returns.
    // Both ways of binding report failure as -1.
    inner->port = port == 0 ? server.bind_to_any_port(kHost) : server.bind_to_port(kHost, port) ? port : -1;
    // Thrown while there is no thread yet: the destructor does not run for an object whose
    // constructor throws, so nothing would join one.
    if (inner->port < 0)
        throw std::runtime_error(fmt::format("cannot listen on the loopback address, port {}", port));
    inner->thread = std::thread([&server] { server.listen_after_bind(); });

    // A stop that comes before the server runs is lost.
    while (!server.is_running())
        std::this_thread::yield();
}

LoopbackServer::~LoopbackServer() {
    // This must come before the join: the server's thread waits for its workers to end, and one
    // that hangs in `Serve` ends only when the latch opens.
    inner->stopping.count_down();
    inner->server->stop();
    inner->thread.join();
}

int LoopbackServer::Port() const {
    return inner->port;
}

std::string LoopbackServer::Url(std::string_view path) const {
    return fmt::format("{}://{}:{}{}", inner->security == Security::Plain ? "http" : "https", kHost, Port(),
                       path);
}

std::vector<LoopbackServer::Request> LoopbackServer::Requests() const {
    const std::scoped_lock lock(inner->mutex);
    return inner->requests;
}

// Redirects are not followed but handed back with their `Location`, as the client does by default.
LoopbackServer::Reply LoopbackServer::Forward(const std::string& url, const Request& request) {
    httplib::Client client(url);
    const httplib::Result result =
        request.method == "POST"
            ? client.Post(request.path, request.body, "application/x-www-form-urlencoded")
            : client.Get(request.query.empty() ? request.path : request.path + "?" + request.query);
    // No result means that no full answer came, for instance because the connection was refused or
    // broken off.
    if (!result)
        return {.status = 502};
    return {.status = result->status, .body = result->body, .location = result->get_header_value("Location")};
}

}  // namespace support
