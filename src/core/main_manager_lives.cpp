/*
 * Gives lives back over time and schedules the device's notifications. While the game runs,
 * RegenerateLives takes one time step off the timer per call; after an absence, CatchUpLives
 * reaches the same result from the stored logout time in one calculation. Both write the life
 * count and timer of the save record, from which SetNotification works out when the lives will be
 * full.
 */
#include <algorithm>
#include <chrono>
#include <cmath>

#include "core/global.h"
#include "core/main_manager.h"
#include "core/save/save_data.h"
#include "engine/device/calendar.h"
#include "engine/device/time.h"

namespace {

namespace Calendar = engine::Calendar;
using Harrow::Android::Notification;

constexpr size_t kNotificationPairs = 3;

/// Whole seconds. A clock that was set back takes nothing away.
double SecondsSince(int64_t ticks) {
    const Calendar::Tick span(std::max<int64_t>(Calendar::ToTicks(Calendar::Now()) - ticks, 0));
    return static_cast<double>(std::chrono::floor<std::chrono::seconds>(span).count());
}

// The running timer covers the next life, and each later one takes a whole interval. With 2 of 5
// lives, an interval of 600 and 100 left on the timer, that is 600 * (5 - 1 - 2) + 100 = 1300
// seconds. Only meaningful while a life is missing, which the caller checks.
std::chrono::milliseconds TimeUntilFull(const SaveData& save) {
    const double laterLives = save.data.chanceMax - 1.0 - save.data.chancePoint;
    return std::chrono::seconds(
        static_cast<int64_t>(save.addChanceTime * laterLives + save.data.addChanceTimer));
}

/// A pair's entry for the device's country, or null when there is no such pair.
const Notification::Parameter* Choose(const std::vector<Notification::Parameter>& parameters, size_t pair) {
    // Entries lie in pairs with the Japanese one first, so pair 1 is at 2 and 3. A list that ends
    // between the two falls back to the Japanese entry.
    const size_t japanese = 2 * pair;
    if (Global::country != "JP" && japanese + 1 < parameters.size())
        return &parameters[japanese + 1];
    return japanese < parameters.size() ? &parameters[japanese] : nullptr;
}

}  // namespace

void MainManager::RegenerateLives() {
    SaveData& save = *SaveData::instance;
    SaveData::Data& record = save.data;
    if (record.chancePoint < record.chanceMax) {
        record.addChanceTimer -= engine::Time::kDelta;
        if (record.addChanceTimer >= 0)
            return;
        SaveData::AddTo(record.chancePoint, 1);
    }
    // Reached with full lives as well, so the first life spent starts a whole interval.
    record.addChanceTimer = save.addChanceTime;
}

void MainManager::CatchUpLives() {
    SaveData& save = *SaveData::instance;
    SaveData::Data& record = save.data;

    // Divided, not counted out, so that an absence of any length costs the same.
    const double timer = record.addChanceTimer - SecondsSince(record.logoutTime);
    // How often the timer ran out. With 100 left, an interval of 600 and 1000 seconds away, timer
    // is -900 and due is ceil(1.5) = 2, which leaves -900 + 1200 = 300 on the timer.
    const double due = std::max(std::ceil(-timer / save.addChanceTime), 0.0);
    // Zero when more lives are held than the maximum, so the surplus is kept.
    const double missing = std::max(static_cast<double>(record.chanceMax) - record.chancePoint, 0.0);
    record.chancePoint = static_cast<int>(record.chancePoint + std::min(due, missing));
    record.addChanceTimer =
        due > missing ? save.addChanceTime : static_cast<float>(timer + due * save.addChanceTime);
}

void MainManager::SetNotification() {
    const SaveData& save = *SaveData::instance;
    // A set flag means that notifications are turned off.
    if (save.data.notificationFlag)
        return;

    if (const auto* full = Choose(Parameters, 0); full && save.data.chancePoint < save.data.chanceMax) {
        Notification::SetNotificationSchedule(full->id, full->ticker, full->title, full->text,
                                              TimeUntilFull(save).count());
    }
    for (size_t pair = 1; pair < kNotificationPairs; ++pair) {
        if (const auto* other = Choose(Parameters, pair))
            Notification::SetNotificationSchedule(*other);
    }
}

void MainManager::InitNotification() {
    Notification::CancelNotificationAll();
    for (int id = 0; id < std::ssize(Parameters); ++id)
        Notification::CancelNotificationSchedule(id);
}
