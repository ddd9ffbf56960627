/*
 * Writes messages to standard error and the listener, and keeps the distinct fault texts.
 */
#include "engine/device/log.h"

#include <fmt/core.h>

#include <algorithm>
#include <cstdio>

namespace engine::Log {
namespace {

constexpr size_t kMostFaults = 1000;

std::function<void(Level, std::string_view)> currentListener;
std::vector<std::string> faults;

}  // namespace

void Write(Level level, std::string_view text) {
    const char* prefix = level == Level::Error ? "error: " : level == Level::Warning ? "warning: " : "";
    const std::string line = fmt::format("{}{}\n", prefix, text);
    std::fwrite(line.data(), 1, line.size(), stderr);
    if (currentListener)
        currentListener(level, text);
}

void SetListener(std::function<void(Level, std::string_view)> listener) {
    currentListener = std::move(listener);
}

void Fault(const std::string& text) {
    // Once 1000 distinct texts are held, a new one is neither kept nor logged, until ClearFaults
    // empties the list.
    if (faults.size() >= kMostFaults || std::ranges::find(faults, text) != faults.end())
        return;
    // Kept before it is written, so a listener that reports the same text returns above instead of
    // recursing.
    faults.push_back(text);
    Write(Level::Error, text);
}

const std::vector<std::string>& Faults() {
    return faults;
}

void ClearFaults() {
    faults.clear();
}

}  // namespace engine::Log
