#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

/// The wall clock as the player reads it, in the machine's time zone.
namespace engine::Calendar {

using Tick = std::chrono::duration<int64_t, std::ratio<1, 10'000'000>>;
using LocalTime = std::chrono::local_time<Tick>;

LocalTime Now();

/// Ticks since the midnight that began 1 January of the year 1.
int64_t ToTicks(LocalTime time);
LocalTime FromTicks(int64_t ticks);

/// As "yyyy-MM-dd HH:mm:ss".
std::string Format(LocalTime time);

/// The reverse of `Format`. Any other text, or a date that does not exist, gives nothing.
std::optional<LocalTime> Parse(std::string_view text);

}  // namespace engine::Calendar
