#pragma once

namespace Harrow {

/// A distance that is covered in a time, and the range that each of the two spans around 0.
class SpeedPerTime {
public:
    SpeedPerTime() = default;
    SpeedPerTime(float time, float distance);

    float Time() const { return time; }
    float Distance() const { return distance; }

    /// The distance that is covered in this step, or in `seconds`.
    float Speed() const;
    float Speed(float seconds) const { return distance * seconds / time; }

    /// Whether the value lies in the range. A range of nothing first adopts the value as its bound.
    bool RangeDistance(float value, bool includ = true);
    bool RangeTime(float value);

private:
    float time = 0;
    float distance = 0;
    // Each range runs from minus its top to its top.
    float topDistance = 0;
    float topTime = 0;
};

}  // namespace Harrow
