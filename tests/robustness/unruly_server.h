#pragma once

#include <atomic>
#include <cstdint>
#include <filesystem>
#include <mutex>
#include <string>

#include "engine/device/random.h"
#include "server/server.h"
#include "support/loopback_server.h"

namespace support {

/// The stand-in server behind a proxy that spoils some of its replies: it drops, delays, truncates and
/// garbles them, and puts values of the wrong type and extreme numbers in their JSON. The rest pass whole.
class UnrulyServer {
public:
    UnrulyServer(const std::filesystem::path& database, uint64_t seed);

    std::string Url() const { return front.Url(); }

    /// How many replies have passed whole, and how many were spoiled.
    int Whole() const { return whole; }
    int Spoiled() const { return spoiled; }

private:
    LoopbackServer::Reply Answer(const LoopbackServer::Request& request);
    void Spoil(LoopbackServer::Reply& reply);

    server::Server real;
    std::mutex mutex;
    engine::RandomStream random;
    std::atomic<int> whole = 0;
    std::atomic<int> spoiled = 0;
    LoopbackServer front;  // Last, as its threads use everything above.
};

}  // namespace support
