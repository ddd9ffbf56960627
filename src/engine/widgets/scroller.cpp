/*
 * Moves the place that a subclass supplies. A drag shifts it directly while keeping a smoothed
 * speed; after release, `Update` carries that speed on, slows it each step and draws the view back
 * from beyond an end. A wheel roll shares the same speed but sets `stopsAtEnds`, so it halts at an
 * end. While `grabbed` is set, both `Update` and `Roll` do nothing.
 */
#include "engine/widgets/scroller.h"

#include <cmath>

namespace engine {
namespace {

// Each is a share of a distance or a speed, for one step.
constexpr float kGlideKept = 0.95f;
constexpr float kRollKept = 0.8f;
constexpr float kKeptBeyondEnd = 0.6f;
constexpr float kSpringBack = 0.2f;
constexpr float kDragSmoothing = 0.5f;

constexpr float kLongestStretch = 120;
constexpr float kNotchDistance = 90;
constexpr float kFlyingSpeed = 4;
constexpr float kRestingSpeed = 0.05f;

}  // namespace

void Scroller::JumpTo(float place) {
    StopMotion();
    SetPlace(place - Overshoot(place));
}

void Scroller::StopMotion() {
    velocity = 0;
    moving = false;
}

bool Scroller::IsFlying() const {
    return moving && !stopsAtEnds && std::abs(velocity) > kFlyingSpeed;
}

void Scroller::Grab() {
    grabbed = true;
    stopsAtEnds = false;
    velocity = 0;
}

void Scroller::Drag(Vec2 screenDelta) {
    const float wanted = -screenDelta[AxisIndex()];
    // A finger held still passes 0 and halves the speed each time, so a release after a pause
    // hardly glides.
    velocity += (wanted - velocity) * kDragSmoothing;

    // Beyond an end the view follows less and less, like a rubber band.
    const float stretch = Overshoot(Place());
    // Only a pull further out is damped: 30 beyond an end, `give` is 0.75, and a pull of 16 moves
    // the view 9.
    const float give = stretch * wanted > 0 ? 1 - std::min(1.0f, std::abs(stretch) / kLongestStretch) : 1;
    const float place = Place() + wanted * give * give;
    const float excess = Overshoot(place);
    SetPlace(place - excess + std::clamp(excess, -kLongestStretch, kLongestStretch));
}

void Scroller::Release() {
    grabbed = false;
    moving = true;
}

void Scroller::Roll(float notches) {
    if (grabbed)
        return;
    const float direction = axis == Axis::Vertical ? 1 : -1;
    // The steps of one notch add up to its full distance: 18, then 14.4, and so on towards 90.
    velocity += direction * notches * kNotchDistance * (1 - kRollKept);
    moving = stopsAtEnds = true;
}

void Scroller::Update() {
    if (grabbed || !moving)
        return;
    const float place = Place() + velocity;
    const float excess = Overshoot(place);
    // Springing back takes a fifth of the excess a step and would never quite arrive, so the last
    // unit is closed at once.
    const bool snaps = stopsAtEnds || std::abs(excess) < 1;
    SetPlace(place - excess * (snaps ? 1 : kSpringBack));

    velocity *= excess != 0 ? kKeptBeyondEnd : stopsAtEnds ? kRollKept : kGlideKept;
    if (snaps && std::abs(velocity) < kRestingSpeed)
        StopMotion();
}

float Scroller::Overshoot(float place) const {
    const auto [low, high] = Limits();
    return place - std::clamp(place, low, std::max(low, high));
}

}  // namespace engine
