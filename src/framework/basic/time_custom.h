#pragma once

#include "engine/device/calendar.h"

namespace Harrow {

/// Local time as ticks of 100 nanoseconds since the year 1 began.
class TimeCustom {
public:
    static int64_t NowTicks() { return engine::Calendar::ToTicks(engine::Calendar::Now()); }
    static engine::Calendar::LocalTime TicksToDateTime(int64_t ticks) {
        return engine::Calendar::FromTicks(ticks);
    }
};

}  // namespace Harrow
