#pragma once

#include <string>

#include "host/plugin/notification_schedule.h"

namespace host {

/// Stands in for the game's Android plug-in. It must outlive the engine, whose last hooks may still call it.
class Plugin {
public:
    /// Puts its classes behind the running engine's bridge.
    void Install(const std::string& country);

    NotificationSchedule& Notifications() { return notifications; }

private:
    NotificationSchedule notifications;
};

}  // namespace host
