#pragma once

#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "server/database.h"
#include "server/request.h"

namespace server {

/// In place of a content file, this word names the built-in content that turns everything on.
inline constexpr std::string_view kShowcase = "showcase";

/// The longest body that a request may have, however it is sent.
inline constexpr size_t kLongestBody = 8192;

/// Roughly the most memory that the requests kept for `Server::Received` take.
inline constexpr size_t kRememberedBytes = 8 << 20;

struct Options {
    std::filesystem::path database;
    std::filesystem::path contentFile;  ///< Empty for the default content.
    int port = 0;                       ///< 0 picks a free one.
    Keeper keeper = Keeper::None;       ///< The kind of server that the file is marked as, or none.

    /// Called from the server's threads.
    std::function<std::chrono::system_clock::time_point()> now = std::chrono::system_clock::now;

    /// One answers in the order of arrival. More keep a silent client from holding up the others.
    size_t threads = 1;
};

/// The stand-in for the game, purchase, analytics and promotion servers. It listens on 127.0.0.1 for as long
/// as it lives.
class Server {
public:
    /// Throws `std::runtime_error` with one line when the content, the database or the port cannot be used.
    explicit Server(Options options);
    ~Server();

    /// The scheme, host and port, with no slash at the end.
    const std::string& Url() const;

    /// The latest few thousand requests whose path ends so, oldest first, refused ones included. Fewer are
    /// kept when they are large, within `kRememberedBytes`; a request whose body is too long is not kept.
    std::vector<Request> Received(std::string_view pathEnd = {}) const;

private:
    class Listener;
    std::unique_ptr<Listener> listener;
};

}  // namespace server
