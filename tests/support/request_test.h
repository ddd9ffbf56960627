#pragma once

#include <chrono>
#include <list>
#include <string>

#include "framework/basic/debug.h"
#include "framework/basic/game_settings.h"
#include "support/engine_test.h"
#include "support/loopback_server.h"

namespace support {

/// An engine whose servers are one loopback server that says "{}", and whose development log is in `log`.
class RequestTest : public EngineTest {
protected:
    RequestTest() {
        GameSettings& settings = GameSettings::Current();
        settings.gameServer = settings.purchaseServer = settings.analyticsServer = server.Url();
        Debug::isDebugBuild = true;
        engine::Log::SetListener([this](auto, std::string_view line) { (log += line) += '\n'; });
    }
    ~RequestTest() override { engine::Log::SetListener({}); }

    /// Lets every request under way end, and runs the step that notices.
    void Finish() {
        ASSERT_TRUE(runtime.Web().Wait(std::chrono::seconds(60)));
        Step();
    }

    /// A callback that notes `what`, whatever it is given.
    auto Note(std::string what) {
        return [this, what = std::move(what)](auto&&...) { notes.push_back(what); };
    }

    /// An address that answers `body` with that status.
    std::string Answering(std::string body, int status = 200) {
        return Serving({.status = status, .body = std::move(body)});
    }
    std::string Hanging() { return Serving({.delivery = LoopbackServer::Delivery::Hang}); }
    static std::string Down() { return LoopbackServer(Empty).Url(); }

    LoopbackServer server{Empty};
    std::string log;

private:
    static LoopbackServer::Reply Empty(const LoopbackServer::Request&) { return {.body = "{}"}; }

    std::string Serving(LoopbackServer::Reply reply) {
        return others.emplace_back([reply](const auto&) { return reply; }).Url("/");
    }

    std::list<LoopbackServer> others;
};

}  // namespace support
