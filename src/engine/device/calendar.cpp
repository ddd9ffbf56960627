/*
 * Converts between wall-clock moments, 100-nanosecond ticks and text. Now shifts Time::Now by the
 * zone's offset, so simulated and skipped time shows here too.
 */
#include "engine/device/calendar.h"

#include <fmt/core.h>

#include <ctime>

#include "engine/device/time.h"

namespace engine::Calendar {
namespace {

using namespace std::chrono;

constexpr LocalTime kFirstTick = local_days(year(1) / January / 1);

}  // namespace

LocalTime Now() {
    const Time::Moment now = Time::Now();
    const std::time_t whole = system_clock::to_time_t(now);
    std::tm local{};
    localtime_r(&whole, &local);
    // Only the offset comes from the whole seconds; the fraction of a second in `now` is kept.
    return LocalTime(duration_cast<Tick>(now.time_since_epoch()) + seconds(local.tm_gmtoff));
}

int64_t ToTicks(LocalTime time) {
    // Midnight of 1 January 1970 gives 621355968000000000.
    return (time - kFirstTick).count();
}

LocalTime FromTicks(int64_t ticks) {
    return kFirstTick + Tick(ticks);
}

std::string Format(LocalTime time) {
    const local_days midnight = floor<days>(time);
    const year_month_day date(midnight);
    const hh_mm_ss clock(floor<seconds>(time - midnight));
    return fmt::format("{:04}-{:02}-{:02} {:02}:{:02}:{:02}", static_cast<int>(date.year()),
                       static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()),
                       clock.hours().count(), clock.minutes().count(), clock.seconds().count());
}

std::optional<LocalTime> Parse(std::string_view text) {
    std::tm fields{};
    if (!strptime(std::string(text).c_str(), "%Y-%m-%d %H:%M:%S", &fields))
        return std::nullopt;
    // 30 February would be carried over into March, and then reads differently.
    const LocalTime time{seconds(timegm(&fields))};
    // Comparing the text again also rejects what strptime lets through, such as 2024-1-5 without
    // its zeros, or words after the seconds.
    return Format(time) == text ? std::optional(time) : std::nullopt;
}

}  // namespace engine::Calendar
