#include "server/server.h"

#include <arpa/inet.h>
#include <fmt/core.h>
#include <httplib.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <condition_variable>
#include <csignal>
#include <cstring>
#include <deque>
#include <mutex>
#include <set>
#include <sstream>
#include <thread>

#include "server/endpoints/endpoints.h"
#include "server/promotion.h"

namespace server {
namespace {

constexpr const char* kHost = "127.0.0.1";
constexpr size_t kRememberedRequests = 4096;
constexpr int kTooLong = 413;
constexpr int kNoForm = 415;
constexpr int kServerError = 500;

Request Decode(const httplib::Request& sent, const std::string& body) {
    const size_t mark = sent.target.find('?');
    const std::string query = mark == std::string::npos ? "" : sent.target.substr(mark + 1);
    std::istringstream form(sent.method == "POST" ? body : query);

    // Field by field, because the library sorts a whole form.
    Request request{.path = sent.path};
    for (std::string text; std::getline(form, text, '&');) {
        httplib::Params field;
        httplib::detail::parse_query_text(text, field);
        request.fields.insert(request.fields.end(), field.begin(), field.end());
    }
    return request;
}

/// Roughly what the request takes in memory. Each field costs more than its text, so a form of many short
/// fields costs far more than its body.
size_t Footprint(const Request& request) {
    size_t bytes = sizeof request + request.path.size();
    for (const auto& [name, value] : request.fields)
        bytes += sizeof(Request::Fields::value_type) + name.size() + value.size();
    return bytes;
}

void Send(const Json& reply, httplib::Response& response) {
    // One player's ill-formed name must not spoil a ranking for everyone.
    response.set_content(reply.dump(-1, ' ', false, Json::error_handler_t::replace), "application/json");
}

void SendError(int status, const std::exception& error, httplib::Response& response) {
    response.status = status;
    Send({{"eof", false}, {"error", error.what()}}, response);
}

void SendError(int status, const std::string& reason, httplib::Response& response) {
    SendError(status, std::runtime_error(reason), response);
}

void RefuseLongBody(httplib::Response& response) {
    SendError(kTooLong, fmt::format("the body is longer than {} bytes", kLongestBody), response);
}

/// Refuses at once what the library would read to its end before refusing it: a body that says it is too
/// long, and any body for a method that is not served.
httplib::Server::HandlerResponse Screen(const httplib::Request& sent, httplib::Response& response) {
    if (sent.method != "GET" && sent.method != "HEAD" && sent.method != "POST") {
        response.set_header("Allow", "GET, POST");
        SendError(Refusal::WrongMethod, "wrong method", response);
    } else if (sent.get_header_value<uint64_t>("Content-Length") > kLongestBody) {
        RefuseLongBody(response);
    } else {
        return httplib::Server::HandlerResponse::Unhandled;
    }
    return httplib::Server::HandlerResponse::Handled;
}

/// Blocks SIGINT and SIGTERM in this thread while it lives, and for good in the threads that it starts
/// meanwhile.
class StopSignalsBlocked {
public:
    StopSignalsBlocked() {
        sigset_t stop;
        sigemptyset(&stop);
        sigaddset(&stop, SIGINT);
        sigaddset(&stop, SIGTERM);
        pthread_sigmask(SIG_BLOCK, &stop, &before);
    }
    ~StopSignalsBlocked() { pthread_sigmask(SIG_SETMASK, &before, nullptr); }
    StopSignalsBlocked(const StopSignalsBlocked&) = delete;
    StopSignalsBlocked& operator=(const StopSignalsBlocked&) = delete;

private:
    sigset_t before;
};

/// A request's head and body together, far longer than any that a game sends.
constexpr size_t kLongestRequest = kLongestBody + (size_t{64} << 10);

/// One client's connection, read and written as the library's own would be: each byte is waited for as long
/// as the server's read timeout, and each write as long as its write timeout. What a client sends past
/// `kLongestRequest` is not read.
class Connection : public httplib::Stream {
public:
    Connection(int link, timeval readPatience, timeval writePatience)
        : link(link), readPatience(Milliseconds(readPatience)), writePatience(Milliseconds(writePatience)) {}

    bool is_readable() const override { return next < end || Waits(POLLIN, readPatience); }
    bool is_writable() const override { return Waits(POLLOUT, writePatience); }

    ssize_t read(char* into, size_t size) override {
        // The library reads a request's head a byte at a time.
        if (next == end) {
            // The library bounds each line of the head, but not their number.
            if (received >= kLongestRequest || !Waits(POLLIN, readPatience))
                return -1;
            const ssize_t got = Retried([&] { return recv(link, buffer.data(), buffer.size(), 0); });
            if (got <= 0)
                return got;
            next = 0;
            end = static_cast<size_t>(got);
            received += end;
        }
        const size_t count = std::min(size, end - next);
        std::memcpy(into, buffer.data() + next, count);
        next += count;
        return static_cast<ssize_t>(count);
    }

    ssize_t write(const char* from, size_t size) override {
        if (!Waits(POLLOUT, writePatience))
            return -1;
        return Retried([&] { return send(link, from, size, MSG_NOSIGNAL); });
    }

    void get_remote_ip_and_port(std::string& ip, int& port) const override { Address(getpeername, ip, port); }
    void get_local_ip_and_port(std::string& ip, int& port) const override { Address(getsockname, ip, port); }
    int socket() const override { return link; }

private:
    static int Milliseconds(timeval patience) {
        return static_cast<int>(patience.tv_sec * 1000 + patience.tv_usec / 1000);
    }

    static ssize_t Retried(const std::function<ssize_t()>& call) {
        ssize_t result = -1;
        while ((result = call()) < 0 && errno == EINTR) {
        }
        return result;
    }

    bool Waits(short event, int milliseconds) const {
        pollfd ready{.fd = link, .events = event};
        return Retried([&] { return poll(&ready, 1, milliseconds); }) > 0;
    }

    void Address(int (*get)(int, sockaddr*, socklen_t*), std::string& ip, int& port) const {
        sockaddr_in address{};
        socklen_t size = sizeof address;
        std::array<char, INET_ADDRSTRLEN> text{};
        if (get(link, reinterpret_cast<sockaddr*>(&address), &size) == 0 && address.sin_family == AF_INET &&
            inet_ntop(AF_INET, &address.sin_addr, text.data(), text.size())) {
            ip = text.data();
            port = ntohs(address.sin_port);
        }
    }

    int link;
    int readPatience;
    int writePatience;
    std::array<char, 4096> buffer{};
    size_t next = 0;      ///< The first byte of `buffer` that is not read yet.
    size_t end = 0;       ///< The end of what `buffer` holds.
    size_t received = 0;  ///< All that the client has sent.
};

/// The library's server, whose stop cuts the connections that are still open after a moment, so that no
/// client holds it up. The library's own stop waits for each client to end its request, which one that sends
/// a byte before each wait for one runs out never does.
class HttpServer : public httplib::Server {
public:
    /// Stops listening, gives the connections that are open a moment to end, and then cuts the others, whose
    /// clients hear no more. The thread that listens ends once every request that was being answered is done.
    void Stop() {
        // On this machine, a client that sends and reads as it should is done in far less.
        constexpr auto kGrace = std::chrono::seconds(1);
        stop();
        std::unique_lock lock(mutex);
        stopped = true;
        closed.wait_for(lock, kGrace, [this] { return open.empty(); });
        for (const int link : open)
            shutdown(link, SHUT_RDWR);
    }

private:
    // One request a connection: one that was kept alive would hold a thread for seconds.
    bool process_and_close_socket(int link) override {
        bool answered = false;
        if (Opens(link)) {
            Connection connection(link, {read_timeout_sec_, read_timeout_usec_},
                                  {write_timeout_sec_, write_timeout_usec_});
            bool closedByClient = false;
            answered = process_request(connection, true, closedByClient, nullptr);
            // Before it is closed, as its number may then be another's, which the stop must not cut.
            const std::scoped_lock lock(mutex);
            open.erase(link);
            closed.notify_all();
        }
        shutdown(link, SHUT_RDWR);
        close(link);
        return answered;
    }

    bool Opens(int link) {
        const std::scoped_lock lock(mutex);
        return !stopped && open.insert(link).second;
    }

    std::mutex mutex;  ///< Guards the three below.
    std::condition_variable closed;
    std::set<int> open;  ///< The connections that a thread answers.
    bool stopped = false;
};

}  // namespace

class Server::Listener {
public:
    explicit Listener(Options options)
        : now(std::move(options.now)),
          content(Content::Load(options.contentFile, DayOf(ToLocal(now())))),
          database(options.database, options.keeper) {
        http.Get(".*", [this](const httplib::Request& sent,
                              httplib::Response& response) { Serve(sent, {}, response); })
            .Post(".*", std::bind_front(&Listener::Receive, this))
            .set_pre_routing_handler(Screen);
        http.new_task_queue = [count = options.threads] { return new httplib::ThreadPool(count); };

        http.set_tcp_nodelay(true).set_payload_max_length(kLongestBody);
        url = fmt::format("http://{}:{}", kHost, Bind(options.port));
        {
            // The threads that answer leave those signals to the program that the server is part of.
            const StopSignalsBlocked blocked;
            thread = std::thread([this] { http.listen_after_bind(); });
        }

        // A stop that comes before the server runs is lost.
        while (!http.is_running())
            std::this_thread::yield();
    }

    ~Listener() {
        http.Stop();
        thread.join();
    }

    const std::string& Url() const { return url; }

    std::deque<Request> Received() {
        const std::scoped_lock lock(mutex);
        return received;
    }

private:
    int Bind(int port) {
        // The library's own options would let two servers share a port, each getting half the requests.
        http.set_socket_options([this](int made) {
            const int on = 1;
            listening = made;
            setsockopt(listening, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
        });
        const int bound = port == 0                        ? http.bind_to_any_port(kHost)
                          : http.bind_to_port(kHost, port) ? port
                                                           : -1;
        if (bound < 0)
            throw std::runtime_error(fmt::format("cannot listen on {}:{}", kHost, port));

        // Its queue holds five connections, and the sixth of a burst would wait a second to try again.
        listen(listening, SOMAXCONN);
        return bound;
    }

    // Reads the body here, as the library would read a chunked or compressed one whole before any limit.
    void Receive(const httplib::Request& sent, httplib::Response& response,
                 const httplib::ContentReader& read) {
        if (sent.is_multipart_form_data())
            return SendError(kNoForm, "the body must be a form", response);
        std::string body;
        bool tooLong = false;
        const bool whole = read([&](const char* data, size_t length) {
            tooLong = length > kLongestBody - body.size();
            if (!tooLong)
                body.append(data, length);
            return !tooLong;
        });
        if (tooLong)
            return RefuseLongBody(response);
        if (!whole)
            return SendError(Refusal::BadRequest, "the body is broken off or ill-formed", response);
        Serve(sent, body, response);
    }

    void Serve(const httplib::Request& sent, const std::string& body, httplib::Response& response) {
        const std::scoped_lock lock(mutex);
        try {
            Answer(sent.method, Remember(Decode(sent, body)), response);
        } catch (const Refusal& refusal) {
            SendError(refusal.status, refusal, response);
        } catch (const std::exception& error) {
            // The client hears only that it failed, so its owner must hear why: a full disk, a file held.
            fmt::print(stderr, "stand-in server: cannot answer {} {} ({})\n", sent.method, sent.path,
                       error.what());
            SendError(kServerError, error, response);
        }
    }

    const Request& Remember(Request request) {
        receivedBytes += Footprint(received.emplace_back(std::move(request)));
        while (received.size() > 1 &&
               (received.size() > kRememberedRequests || receivedBytes > kRememberedBytes)) {
            receivedBytes -= Footprint(received.front());
            received.pop_front();
        }
        return received.back();
    }

    void Answer(const std::string& method, const Request& request, httplib::Response& response) {
        if (method == "GET" && request.path == "/")
            return response.set_content("<!doctype html><title>Plinkett</title>The stand-in server.",
                                        "text/html");
        if (const auto file = PromotionFile::Find(content.promotionFolder, request.path))
            return response.set_content(file->bytes, file->type);
        const Endpoint& endpoint = Endpoint::Find(method, request.path);
        database.Transact([&] {
            Send(endpoint.answer({request, content, database, ToLocal(now())}), response);
        });
    }

    decltype(Options::now) now;
    const Content content;
    std::mutex mutex;  ///< Guards the three below.
    Database database;
    std::deque<Request> received;
    size_t receivedBytes = 0;  ///< The footprint of `received`.
    HttpServer http;
    int listening = -1;  ///< The socket, which `http` owns.
    std::string url;
    std::thread thread;
};

Server::Server(Options options) : listener(std::make_unique<Listener>(std::move(options))) {}

Server::~Server() = default;

const std::string& Server::Url() const {
    return listener->Url();
}

std::vector<Request> Server::Received(std::string_view pathEnd) const {
    std::vector<Request> requests;
    for (Request& request : listener->Received()) {
        if (request.path.ends_with(pathEnd))
            requests.push_back(std::move(request));
    }
    return requests;
}

}  // namespace server
