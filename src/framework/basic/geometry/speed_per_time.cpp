#include "framework/basic/geometry/speed_per_time.h"

#include <cmath>

#include "engine/device/time.h"

namespace Harrow {
namespace {

bool InRange(float value, float& top, bool inclusive) {
    const float size = std::abs(value);
    if (top == 0)
        top = size;
    return inclusive ? size <= top : size < top;
}

}  // namespace

SpeedPerTime::SpeedPerTime(float time, float distance)
    : time(time), distance(distance), topDistance(std::abs(distance)), topTime(std::abs(time)) {}

float SpeedPerTime::Speed() const {
    return Speed(engine::Time::kDelta);
}

bool SpeedPerTime::RangeDistance(float value, bool includ) {
    return InRange(value, topDistance, includ);
}

bool SpeedPerTime::RangeTime(float value) {
    return InRange(value, topTime, true);
}

}  // namespace Harrow
