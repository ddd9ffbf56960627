/*
 * Opens a TCP connection, sends the first part of a request in the constructor and leaves the rest
 * to a thread. That thread sends one byte per pause, then reads and discards the answer until the
 * server closes, the patience runs out or a stop is requested.
 */
#include "support/trickle.h"

#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <stdexcept>

namespace support {

Trickle::Trickle(int port, const std::string& start, std::string rest, std::chrono::seconds patience)
    : link(socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0)) {
    const sockaddr_in address{.sin_family = AF_INET,
                              .sin_port = htons(static_cast<uint16_t>(port)),
                              .sin_addr = {htonl(INADDR_LOOPBACK)}};
    if (link < 0 || connect(link, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0 ||
        send(link, start.data(), start.size(), MSG_NOSIGNAL) != static_cast<ssize_t>(start.size())) {
        // The destructor does not run when the constructor throws, so the socket is closed here.
        if (link >= 0)
            close(link);
        throw std::runtime_error("cannot connect to port " + std::to_string(port));
    }
    sender = std::jthread([this, rest = std::move(rest), patience](const std::stop_token& stop) {
        constexpr auto kPause = std::chrono::milliseconds(100);  // Well within any wait for the next byte.
        const auto deadline = std::chrono::steady_clock::now() + patience;
        for (const char byte : rest) {
            if (stop.stop_requested() || std::chrono::steady_clock::now() > deadline ||
                send(link, &byte, 1, MSG_NOSIGNAL) != 1)
                break;
            std::this_thread::sleep_for(kPause);
        }
        // What the server answers, until it closes.
        pollfd closing{.fd = link, .events = POLLIN};
        char reply[4096];
        // A poll that times out after 100 ms returns 0 and only leads back to the checks. Once
        // there is something to read, an end or an error ends the loop.
        while (!stop.stop_requested() && std::chrono::steady_clock::now() < deadline &&
               (poll(&closing, 1, 100) == 0 || recv(link, reply, sizeof reply, 0) > 0)) {
        }
    });
}

Trickle::~Trickle() {
    sender.request_stop();
    // Joined by hand, because the thread uses `link` until it ends.
    sender.join();
    close(link);
}

}  // namespace support
