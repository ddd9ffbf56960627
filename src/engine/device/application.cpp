/*
 * Sends links to the host once Url::Parse accepts them, and runs posted callbacks in order through
 * Log::Guard.
 */
#include "engine/device/application.h"

#include <csignal>
#include <fstream>
#include <utility>

#include "engine/device/log.h"
#include "engine/net/url.h"

namespace engine {

std::string_view Application::Version() {
    return PLINKETT_VERSION;
}

bool Application::IsDevelopmentBuild() {
    return PLINKETT_DEVELOPMENT;
}

void Application::Break() {
    // Without a debugger to catch it, the signal would end the game.
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.starts_with("TracerPid:") && !line.ends_with("\t0"))
            std::raise(SIGTRAP);
    }
}

void Application::OpenLink(std::string_view url) {
    const auto& open = Current().platform.openLink;
    if (const std::optional<Url> address = Url::Parse(url); address && open)
        open(address->Text());
}

void Application::RunPosted() {
    // The list is emptied before the loop, so a callback that posts another adds it to the next
    // run instead of growing the list being walked.
    for (const std::function<void()>& callback : std::exchange(posted, {}))
        Log::Guard(callback);
}

}  // namespace engine
