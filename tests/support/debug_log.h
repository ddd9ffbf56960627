#pragma once

#include <string>
#include <utility>
#include <vector>

#include "framework/basic/debug.h"

namespace support {

/// While it lives, the game behaves as a development build, and its log lines are kept.
class DebugLog {
public:
    DebugLog() {
        engine::Log::SetListener(
            [this](engine::Log::Level, std::string_view text) { lines.emplace_back(text); });
    }
    DebugLog(const DebugLog&) = delete;
    ~DebugLog() {
        engine::Log::SetListener({});
        Debug::isDebugBuild = wasDebugBuild;
    }

    /// The lines since the last call.
    std::vector<std::string> Take() { return std::exchange(lines, {}); }

private:
    bool wasDebugBuild = std::exchange(Debug::isDebugBuild, true);
    std::vector<std::string> lines;
};

}  // namespace support
