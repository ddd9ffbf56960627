/*
 * Each request goes to a real server first, and its reply is then passed on whole or damaged
 * according to draws from one seeded stream. Answer runs for every request that reaches the front,
 * and hands the replies it picks to Spoil, which changes delivery, timing, status or body. The
 * JSON damage comes from Twist and Misfit, the raw byte damage from Garble.
 */
#include "robustness/unruly_server.h"

#include <chrono>
#include <limits>
#include <nlohmann/json.hpp>
#include <thread>

namespace support {
namespace {

using nlohmann::json;
using Delivery = LoopbackServer::Delivery;

/// Values that a careless reader takes for what it expects, or that overflow what it keeps them in.
json Misfit(engine::RandomStream& random) {
    // The upper bound is excluded, so the draw runs from 0 to 13 and the default takes only 13.
    switch (random.Range(0, 14)) {
        case 0:
            return nullptr;
        case 1:
            return "";
        case 2:
            return "12abc";
        case 3:
            return std::string(5000, '9');
        case 4:
            return -1;
        case 5:
            return std::numeric_limits<int32_t>::max();
        case 6:
            return std::numeric_limits<int32_t>::min();
        case 7:
            return std::numeric_limits<int64_t>::max();
        case 8:
            return std::numeric_limits<uint64_t>::max();
        case 9:
            return 1e300;
        case 10:
            return -0.5;
        case 11:
            return true;
        case 12:
            return json::array({1, "two", nullptr});
        default:
            return json::object({{"", 0}});
    }
}

/// Replaces a few of the values anywhere in the tree, a whole branch at times.
void Twist(json& node, engine::RandomStream& random) {
    // A replaced node is not descended into, so a hit at the root swaps the whole document for one
    // misfit.
    if (random.Range(0, 12) == 0) {
        node = Misfit(random);
        return;
    }
    if (node.is_object() || node.is_array()) {
        for (json& child : node)
            Twist(child, random);
    }
}

std::string Garble(std::string body, engine::RandomStream& random) {
    // The loop below needs at least one byte to pick an index from.
    if (body.empty())
        return "\xff{";
    for (int flips = random.Range(1, 8); flips > 0; --flips)
        body[static_cast<size_t>(random.Range(0, static_cast<int>(body.size())))] =
            static_cast<char>(random.Range(0, 256));
    return body;
}

}  // namespace

UnrulyServer::UnrulyServer(const std::filesystem::path& database, uint64_t seed)
    // The server keeps the real clock, as a far one would, however the game's moves.
    : real(
          server::Options{.database = database, .contentFile = std::string(server::kShowcase), .threads = 4}),
      random(seed),
      front([this](const LoopbackServer::Request& request) { return Answer(request); }) {}

LoopbackServer::Reply UnrulyServer::Answer(const LoopbackServer::Request& request) {
    // Forwarding stays outside the lock, so that requests can reach the real server side by side.
    LoopbackServer::Reply reply = LoopbackServer::Forward(real.Url(), request);
    // Guards the random stream, which Spoil also draws from; Spoil must therefore be called with
    // the lock held.
    const std::scoped_lock lock(mutex);
    if (random.Range(0, 100) < 60) {
        ++whole;
        return reply;
    }
    // Counts the choice, not the effect: in a tree of ten nodes, Twist changes nothing about 42
    // times in 100.
    ++spoiled;
    Spoil(reply);
    return reply;
}

void UnrulyServer::Spoil(LoopbackServer::Reply& reply) {
    using namespace std::chrono_literals;
    switch (random.Range(0, 9)) {
        case 0:
            reply.delivery = Delivery::Drop;
            break;
        case 1:
            reply.delivery = Delivery::Truncate;
            break;
        case 2:
            std::this_thread::sleep_for(random.Range(50, 400) * 1ms);
            break;
        case 3:
            reply.body = Garble(std::move(reply.body), random);
            break;
        case 4:
            reply.status = random.Pick(std::array{404, 500, 503, 302});
            break;
        case 5:
            reply.body.clear();
            break;
        // Draws 6, 7 and 8 land here, a third of the spoiled replies.
        default: {
            // With exceptions off, a body that is not JSON gives a discarded value instead of a
            // throw.
            json tree = json::parse(reply.body, nullptr, false);
            if (tree.is_discarded())
                tree = Misfit(random);
            else
                Twist(tree, random);
            reply.body = tree.dump(-1, ' ', false, json::error_handler_t::replace);
        }
    }
}

}  // namespace support
