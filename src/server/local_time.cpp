/*
 * Turns a moment into wall-clock seconds and writes such times as text.
 */
#include "server/local_time.h"

#include <ctime>

namespace server {

LocalTime ToLocal(std::chrono::system_clock::time_point moment) {
    const std::time_t seconds = std::chrono::system_clock::to_time_t(moment);
    std::tm parts{};
    localtime_r(&seconds, &parts);
    // Two hours east of UTC, 10:00 becomes 12:00.
    return LocalTime(std::chrono::seconds(seconds + parts.tm_gmtoff));
}

std::string Format(LocalTime time, const char* pattern) {
    const std::time_t seconds = time.time_since_epoch().count();
    std::tm parts{};
    // The offset is already inside, so `localtime_r` would add it twice.
    gmtime_r(&seconds, &parts);
    char text[64];
    return {text, std::strftime(text, sizeof text, pattern, &parts)};
}

}  // namespace server
