#pragma once

#include <chrono>
#include <string>

namespace server {

/// A time as the clock on the server's wall shows it, so that a day is always 24 hours and starts at
/// midnight.
using LocalTime = std::chrono::local_seconds;
using LocalDay = std::chrono::local_days;

LocalTime ToLocal(std::chrono::system_clock::time_point moment);

inline LocalDay DayOf(LocalTime time) {
    return std::chrono::floor<std::chrono::days>(time);
}

/// `pattern` is `strftime`'s. Texts in the default one sort as their times do, which the database relies on.
std::string Format(LocalTime time, const char* pattern = "%Y-%m-%d %H:%M:%S");

}  // namespace server
