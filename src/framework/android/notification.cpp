/*
 * Schedules local notifications while the game is away and cancels them on its return. Each round
 * picks the list for the device's country, turns every entry's delay into a moment counted from
 * now, and passes it to the plug-in. The on/off switch lives in the preferences, with a copy in
 * the component. Without a component the switch reads as off and the lists are left alone.
 */
#include "framework/android/notification.h"

#include <array>
#include <charconv>
#include <chrono>

#include "engine/device/time.h"
#include "engine/storage/prefs.h"
#include "engine/storage/text.h"
#include "framework/android/utility.h"

namespace Harrow::Android {
namespace {

using std::chrono::days;
using std::chrono::milliseconds;

// The table follows the order of DelayType, so a new unit needs its entry at the same place. A
// month counts as 30 days and a year as 365; a value past the end throws.
milliseconds UnitOf(Notification::Parameter::DelayType type) {
    using namespace std::chrono_literals;
    constexpr std::array<milliseconds, 7> kUnits{1s, 1min, 1h, days(1), days(7), days(30), days(365)};
    return kUnits.at(static_cast<size_t>(type));
}

}  // namespace

Notification::Parameter::Parameter(int id, std::string ticker, std::string title, std::string text,
                                   int64_t delay)
    : Parameter(id, std::move(ticker), std::move(title), std::move(text), 0, 0) {
    // One reading of the clock serves both moments, so they are equal.
    when = time = CurrentTimeMillis() + delay;
}

Notification::Parameter::Parameter(int id, std::string ticker, std::string title, std::string text,
                                   int64_t when, int64_t time)
    : id(id),
      ticker(std::move(ticker)),
      title(std::move(title)),
      text(std::move(text)),
      when(when),
      time(time) {}

// A delay of "3" in hours adds 3 * 3,600,000 = 10,800,000 ms to the present. If the text is empty,
// has anything after the number or overflows, both moments keep their old values.
void Notification::Parameter::Init() {
    // A whole number as people write it: spaces around it and a plus sign are allowed.
    std::string_view number = engine::Trimmed(delay);
    // std::from_chars takes a minus but no plus, so one plus is dropped first. "+-5" keeps its
    // plus and is therefore refused.
    if (number.starts_with('+') && !number.starts_with("+-"))
        number.remove_prefix(1);

    int64_t count = 0;
    int64_t wait = 0;
    int64_t moment = 0;
    const char* end = number.data() + number.size();
    const auto read = std::from_chars(number.data(), end, count);
    // A delay that the clock cannot hold is as unreadable as letters.
    if (read.ec == std::errc() && read.ptr == end &&
        !__builtin_mul_overflow(count, UnitOf(delayType).count(), &wait) &&
        !__builtin_add_overflow(CurrentTimeMillis(), wait, &moment))
        when = time = moment;
}

int64_t Notification::CurrentTimeMillis() {
    return std::chrono::duration_cast<milliseconds>(engine::Time::Now().time_since_epoch()).count();
}

bool Notification::Use() {
    Notification* self = Instance();
    if (!self)
        return false;
    // While nothing is stored, the component's own value is the default.
    self->use = engine::Prefs::GetInt(UseKey, self->use) == 1;
    return self->use;
}

void Notification::Use(bool value) {
    if (value)
        SetNotification();
    else
        CancelNotification();
    engine::Prefs::SetInt(UseKey, value);
    engine::Prefs::Save();
    if (Notification* self = Instance())
        self->use = value;
}

void Notification::SetNotification() {
    Notification* self = Instance();
    if (!self)
        return;
    // Init runs anew each time and writes into the list itself, so that delays count from this
    // call and not from an earlier one.
    for (Parameter& parameter : self->CountryList()) {
        parameter.Init();
        SetNotificationSchedule(parameter);
    }
}

void Notification::CancelNotification() {
    Notification* self = Instance();
    if (!self)
        return;
    CancelNotificationAll();
    for (const Parameter& parameter : self->CountryList())
        CancelNotificationSchedule(parameter.id);
}

void Notification::SetNotificationSchedule(const Parameter& parameter) {
    SetNotificationSchedule(parameter.id, parameter.ticker, parameter.title, parameter.text, parameter.when,
                            parameter.time);
}

void Notification::SetNotificationSchedule(int id, const std::string& ticker, const std::string& title,
                                           const std::string& text, int64_t when, int64_t time) {
    Call("setNotificationSchedule", {id, ticker, title, text, when, time});
}

void Notification::SetNotificationSchedule(int id, const std::string& ticker, const std::string& title,
                                           const std::string& text, int64_t delay) {
    SetNotificationSchedule(Parameter(id, ticker, title, text, delay));
}

void Notification::Start() {
    if (Use())
        CancelNotification();
}

// Cancelling comes first in both directions: on leaving it clears the ground for the new schedule,
// and on return it is all that happens. Quitting takes the same path as leaving.
void Notification::OnPause(bool paused) {
    CancelNotification();
    if (Use() && paused)
        SetNotification();
}

// Any code other than exactly "JP", an empty one included, leads to usParameter.
std::vector<Notification::Parameter>& Notification::CountryList() {
    return Utility::CountryCode() == "JP" ? jpParameter : usParameter;
}

}  // namespace Harrow::Android
