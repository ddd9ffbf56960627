/*
 * Keeps scheduled notifications in a map by id, which the game changes through the bridge and the
 * host empties through `TakeDue`. An entry leaves the map when it is cancelled or handed over, so
 * it is handed over at most once.
 */
#include "host/plugin/notification_schedule.h"

namespace host {

engine::AndroidClass NotificationSchedule::Class() {
    // Every constructed object works on this one schedule through `this`, so the schedule must
    // outlive the bridge's use of the class.
    engine::AndroidObject object;
    object.Define("setNotificationSchedule",
                  [this](int id, const std::string& /*ticker*/, const std::string& title,
                         const std::string& text, int64_t when, int64_t /*time*/) {
                      // A second request with the same id replaces the first.
                      entries[id] = {title, text, engine::Time::Moment(std::chrono::milliseconds(when))};
                  });
    object.Define("cancelNotificationAll", [this] { entries.clear(); });
    object.Define("cancelNotificationSchedule", [this](int id) { entries.erase(id); });
    // One that has been shown is the desktop's, which takes it away by itself.
    object.Define("cancelNotification", [](int /*id*/) {});
    return {.construct = [object] { return object; }};
}

std::vector<NotificationSchedule::Entry> NotificationSchedule::TakeDue() {
    std::vector<Entry> due;
    for (auto entry = entries.begin(); entry != entries.end();) {
        // `entry++` steps on before `extract` takes the node out, as the iterator to a removed
        // node can't be used to go on. The result is in order of id and not of time.
        if (entry->second.due <= engine::Time::Now())
            due.push_back(entries.extract(entry++).mapped());
        else
            ++entry;
    }
    return due;
}

}  // namespace host
