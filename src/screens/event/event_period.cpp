/*
 * Turns the server's date texts into calendar times and periods. Each part is parsed as a bounded
 * number, the parts are then checked together as a date, and one bad part makes the whole result
 * empty.
 */
#include "screens/event/event_period.h"

#include <charconv>

namespace {

// The whole text must be digits that fit: "07" gives 7, while "", "7a" and " 7" give nothing.
std::optional<int> NumberUpTo(int most, std::string_view text) {
    int number = 0;
    const char* last = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), last, number);
    if (error != std::errc() || stop != last || number < 0 || number > most)
        return std::nullopt;
    return number;
}

std::optional<EventTime> ReadInYear(std::string_view year, std::string_view text) {
    // Guards substr, which throws when it starts past the end. Longer texts pass: "07/20 10:30" is
    // read as 07, 20 and 10.
    if (text.size() < std::string_view("MM/DD HH").size())
        return std::nullopt;
    return EventTime::Read(year, text.substr(0, 2), text.substr(3, 2), text.substr(6, 2));
}

}  // namespace

std::optional<EventTime> EventTime::Read(std::string_view year, std::string_view month, std::string_view day,
                                         std::string_view hour) {
    const auto y = NumberUpTo(9999, year);
    const auto m = NumberUpTo(12, month);
    const auto d = NumberUpTo(31, day);
    const auto h = NumberUpTo(24, hour);
    if (!y || !m || !d || !h)
        return std::nullopt;

    // The single limits let through 0 and days like 02/30, which only the full date can rule out.
    const std::chrono::year_month_day date = std::chrono::year(*y) / *m / *d;
    if (!date.ok())
        return std::nullopt;
    return EventTime{std::chrono::local_days(date), std::chrono::hours(*h)};
}

std::optional<EventPeriod> EventPeriod::Read(std::string_view year, std::string_view start,
                                             std::string_view end) {
    const auto first = ReadInYear(year, start);
    const auto last = ReadInYear(year, end);
    if (!first || !last)
        return std::nullopt;
    return EventPeriod{*first, *last};
}
