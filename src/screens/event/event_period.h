#pragma once

#include <chrono>
#include <optional>
#include <string_view>

/// A time on the server's calendar, to the hour. Hour 24 is the end of its day.
struct EventTime {
    std::chrono::local_days day;
    std::chrono::hours hour{0};

    /// From decimal texts. Nothing when one is not a number, or there is no such time.
    static std::optional<EventTime> Read(std::string_view year, std::string_view month, std::string_view day,
                                         std::string_view hour);

    auto Moment() const { return day + hour; }
};

/// The time in which an event is shown, or can be played: from its start, up to but not including its end.
struct EventPeriod {
    EventTime start;
    EventTime end;

    /// From texts that begin like "07/20 10". They name no year, so both are taken to be in this one.
    static std::optional<EventPeriod> Read(std::string_view year, std::string_view start,
                                           std::string_view end);

    bool Holds(const EventTime& time) const {
        return start.Moment() <= time.Moment() && time.Moment() < end.Moment();
    }
};
