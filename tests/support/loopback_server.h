#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace support {

/// A real web server on a free port of 127.0.0.1, which answers as a test tells it and remembers what it saw.
class LoopbackServer {
public:
    using Fields = std::vector<std::pair<std::string, std::string>>;

    struct Request {
        std::string method;
        std::string path;
        std::string query;  ///< As it was sent, without the "?".
        Fields form;        ///< Decoded, in the order sent.
        std::string body;
    };

    enum class Delivery {
        Whole,
        Hang,      ///< Says nothing for as long as the server lives.
        Drop,      ///< Closes the connection before any of the body.
        Truncate,  ///< Closes it half-way through the body.
    };

    struct Reply {
        int status = 200;
        std::string body;
        std::string location;  ///< Where a redirect points.
        Delivery delivery = Delivery::Whole;
    };

    enum class Security { Plain, SelfSigned };

    /// Runs on one of the server's threads, for one request at a time.
    using Handler = std::function<Reply(const Request&)>;

    /// Listens on `port`, or on a free one for 0. Throws when it cannot.
    explicit LoopbackServer(Handler handler, Security security = Security::Plain, int port = 0);
    ~LoopbackServer();

    int Port() const;

    /// The server's scheme, host and port, followed by `path`.
    std::string Url(std::string_view path = {}) const;

    /// The requests so far, oldest first.
    std::vector<Request> Requests() const;

    /// What the server at `url` answers to the same request: a proxy's reply. 502 when it answers nothing.
    static Reply Forward(const std::string& url, const Request& request);

private:
    struct Inner;
    std::unique_ptr<Inner> inner;
};

}  // namespace support
