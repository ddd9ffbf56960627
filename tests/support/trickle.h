#pragma once

#include <chrono>
#include <string>
#include <thread>

namespace support {

/// A client on this machine that sends the start of a request at once and the rest a byte at a time, each
/// soon after the last, so that a server that waits for one byte at a time never gives it up. It sends until
/// the server cuts it off, the request ends or `patience` has passed, and then waits for the server to close.
class Trickle {
public:
    /// Connects at once, to 127.0.0.1:`port`.
    Trickle(int port, const std::string& start, std::string rest,
            std::chrono::seconds patience = std::chrono::seconds(30));
    ~Trickle();

    Trickle(const Trickle&) = delete;
    Trickle& operator=(const Trickle&) = delete;

private:
    int link;
    std::jthread sender;
};

}  // namespace support
