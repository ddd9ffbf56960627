#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <stdexcept>
#include <string>

#include "fuzz/readers.h"
#include "server/server.h"

namespace {

/// The stand-in server of a game, with the showcase's content, over a server.db of its own for the run.
const server::Server& Listening() {
    static const server::Server* listening = [] {
        std::string folder = (std::filesystem::temp_directory_path() / "plinkett-fuzz-XXXXXX").string();
        if (!mkdtemp(folder.data()))
            throw std::runtime_error("cannot make a folder for server.db");
        return new server::Server(
            {.database = std::filesystem::path(folder) / "server.db", .contentFile = PLINKETT_SHOWCASE});
    }();
    return *listening;
}

int Connect(const std::string& url) {
    sockaddr_in address{.sin_family = AF_INET, .sin_port = htons(std::stoi(url.substr(url.rfind(':') + 1)))};
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    const int connection = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    // Each connection from another address of this machine: an ended one holds its port for a minute, and
    // thousands of inputs a second would soon leave one address none.
    static uint32_t made = 0;
    constexpr uint32_t kAddresses = 1 << 20;
    sockaddr_in from{.sin_family = AF_INET};
    from.sin_addr.s_addr = htonl((127u << 24) + (1u << 16) + made++ % kAddresses);
    if (connection < 0 || bind(connection, reinterpret_cast<sockaddr*>(&from), sizeof from) != 0)
        throw std::runtime_error(std::string("cannot make a connection: ") + std::strerror(errno));
    // The fuzzer's clock interrupts a call now and then; a connection goes on being made meanwhile.
    if (connect(connection, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) {
        int failure = errno;
        pollfd made{.fd = connection, .events = POLLOUT};
        socklen_t size = sizeof failure;
        while (failure == EINTR && (poll(&made, 1, -1) < 0 ||
                                    getsockopt(connection, SOL_SOCKET, SO_ERROR, &failure, &size) != 0)) {
        }
        if (failure != 0)
            throw std::runtime_error(std::string("cannot reach the stand-in server: ") +
                                     std::strerror(failure));
    }
    return connection;
}

/// Sends or receives, again where the fuzzer's clock interrupts the call.
template <class Call>
ssize_t Uninterrupted(Call call) {
    ssize_t result = -1;
    while ((result = call()) < 0 && errno == EINTR) {
    }
    return result;
}

}  // namespace

void fuzz::ReadRequest(std::string_view bytes) {
    // As a client on this machine sends it: the bytes, then the end of what it sends, then it reads the
    // answer to its end, when the server closes the connection.
    const int connection = Connect(Listening().Url());
    for (size_t sent = 0; sent < bytes.size();) {
        const ssize_t count = Uninterrupted(
            [&] { return send(connection, bytes.data() + sent, bytes.size() - sent, MSG_NOSIGNAL); });
        if (count <= 0)
            break;  // The server has answered and closed before the rest came.
        sent += static_cast<size_t>(count);
    }
    shutdown(connection, SHUT_WR);
    std::array<char, 1 << 16> answer;
    while (Uninterrupted([&] { return recv(connection, answer.data(), answer.size(), 0); }) > 0) {
    }
    close(connection);
}
