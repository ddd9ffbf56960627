#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/device/android_bridge.h"
#include "engine/device/time.h"

namespace host {

/// The notifications that the game has asked for and that have not been shown. It lasts as long as the game.
class NotificationSchedule {
public:
    struct Entry {
        std::string title;
        std::string text;
        engine::Time::Moment due;
    };

    /// The plug-in's class, which fills and empties this schedule.
    engine::AndroidClass Class();

    /// By id.
    const std::map<int, Entry>& Entries() const { return entries; }

    /// Hands over those whose time has come, to be shown.
    std::vector<Entry> TakeDue();

private:
    std::map<int, Entry> entries;
};

}  // namespace host
