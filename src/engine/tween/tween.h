#pragma once

#include <optional>
#include <vector>

#include "engine/device/service.h"
#include "engine/scene/object.h"
#include "engine/tween/ease.h"

namespace engine {

/// Where a tween ends. An axis that is left out is not touched.
struct TweenGoal {
    std::optional<float> x;
    std::optional<float> y;
    std::optional<float> z;

    static TweenGoal Of(Vec3 value) { return {value.x, value.y, value.z}; }

    bool operator==(const TweenGoal&) const = default;
};

/// How a tween gets there.
struct TweenOptions {
    float time = 1;
    std::optional<float> speed;  ///< Units a second. It takes the place of `time`.
    float delay = 0;
    Ease ease = Ease::OutExpo;
    bool inWorld = false;  ///< The goal of a move is a world position.
    Message onComplete;    ///< Sent when the goal is reached, and never for a tween that was stopped.

    bool operator==(const TweenOptions&) const = default;
};

/// Moves, scales and turns objects over time, from wherever they are once the delay has passed.
///
///     Tween::MoveTo(label, {.y = 50}, {.time = 0.8f, .onComplete = {object(), "Arrived"}});
///
/// An object has at most one tween of each kind: a new one replaces it, unless it is identical, in which case
/// the running one goes on. A tween waits while its object is inactive, and ends with it.
class Tween : public Service<Tween> {
public:
    static void MoveTo(Object& object, const TweenGoal& goal, TweenOptions options = {});
    static void ScaleTo(Object& object, const TweenGoal& goal, TweenOptions options = {});
    /// Turns by the whole difference of the angles: from 0 to 720 is two turns.
    static void RotateTo(Object& object, const TweenGoal& goal, TweenOptions options = {});

    /// Ends the object's tweens where they are.
    static void Stop(const Object& object);
    static bool IsRunning(const Object& object);

    void Advance();

private:
    enum class Kind { Move, Scale, Rotate };

    struct Motion {
        Ref<Object> object;  ///< Emptied when the motion is over.
        Kind kind;
        TweenGoal goal;
        TweenOptions options;
        int steps = 0;
        std::optional<Vec3> from;
        float duration = 0;

        /// True when it has reached its goal.
        bool Advance();
        Vec3 Read() const;
        void Write(Vec3 value) const;
    };

    void Start(Motion motion);

    std::vector<Motion> motions;
};

}  // namespace engine
