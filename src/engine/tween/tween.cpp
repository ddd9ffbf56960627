/*
 * Runs the motions that the static calls start on the current instance. Start adds a motion to the
 * list, and each Tween::Advance takes it one step further: it reads the first value once the delay
 * is over, eases towards the end and writes the result back. A motion whose object is empty is
 * over, and stays in the list until the sweep that ends Tween::Advance.
 */
#include "engine/tween/tween.h"

#include <glm/common.hpp>
#include <glm/geometric.hpp>

#include <algorithm>

#include "engine/device/time.h"

namespace engine {
namespace {

/// `value` with the axes that the goal names taken from `source`.
Vec3 Blend(Vec3 value, const TweenGoal& goal, Vec3 source) {
    return {goal.x ? source.x : value.x, goal.y ? source.y : value.y, goal.z ? source.z : value.z};
}

// An axis that is left out ends where it began, so it adds nothing to the distance that a speed is
// measured over.
Vec3 EndPoint(const TweenGoal& goal, Vec3 from) {
    return {goal.x.value_or(from.x), goal.y.value_or(from.y), goal.z.value_or(from.z)};
}

}  // namespace

void Tween::MoveTo(Object& object, const TweenGoal& goal, TweenOptions options) {
    Current().Start({object, Kind::Move, goal, std::move(options)});
}

void Tween::ScaleTo(Object& object, const TweenGoal& goal, TweenOptions options) {
    Current().Start({object, Kind::Scale, goal, std::move(options)});
}

void Tween::RotateTo(Object& object, const TweenGoal& goal, TweenOptions options) {
    Current().Start({object, Kind::Rotate, goal, std::move(options)});
}

void Tween::Stop(const Object& object) {
    for (Motion& motion : Current().motions) {
        // Emptied, not erased: a completion may call this while Advance walks the list by index.
        if (motion.object.Get() == &object)
            motion.object = nullptr;
    }
}

bool Tween::IsRunning(const Object& object) {
    return std::ranges::any_of(Current().motions,
                               [&](const Motion& motion) { return motion.object.Get() == &object; });
}

void Tween::Start(Motion motion) {
    for (Motion& running : motions) {
        if (running.object != motion.object || running.kind != motion.kind)
            continue;
        // Keeps the steps already made, so a call repeated every step still arrives instead of
        // starting over.
        if (running.goal == motion.goal && running.options == motion.options)
            return;
        running.object = nullptr;
    }
    motions.push_back(std::move(motion));
}

void Tween::Advance() {
    // By index: a completion may start tweens, which wait for the next step.
    for (size_t i = 0, count = motions.size(); i < count; ++i) {
        Motion& motion = motions[i];
        if (!motion.object || !motion.object->IsActiveInScene() || !motion.Advance())
            continue;
        motion.object = nullptr;
        // The message is moved out first, because a tween started by the completion may grow the
        // vector and leave `motion` dangling. The object is already empty by then, so an identical
        // tween starts anew.
        const Message completion = std::move(motion.options.onComplete);
        completion.Send();
    }
    std::erase_if(motions, [](const Motion& motion) { return !motion.object; });
}

bool Tween::Motion::Advance() {
    // With a delay of 3 steps, the first three calls give -2, -1 and 0, and the fourth is the
    // first to move.
    const int64_t moved = ++steps - Time::StepsIn(options.delay);
    if (moved <= 0)
        return false;
    if (!from) {
        // The distance is known only now, so a speed becomes a duration here: 300 units at 150 a
        // second take 2 seconds.
        from = Read();
        duration =
            options.speed ? glm::distance(*from, EndPoint(goal, *from)) / *options.speed : options.time;
    }

    const Vec3 end = EndPoint(goal, *from);
    const bool arrived = moved >= Time::StepsIn(duration);
    const Vec3 reached =
        arrived
            ? end
            : glm::mix(*from, end, Eased(options.ease, static_cast<float>(moved) * Time::kDelta / duration));
    // Reads the value again, so that the axes the goal leaves out keep what other code gave them
    // meanwhile.
    Write(Blend(Read(), goal, reached));
    return arrived;
}

Vec3 Tween::Motion::Read() const {
    const Transform& transform = object->transform();
    if (kind == Kind::Move)
        return options.inWorld ? transform.WorldPosition() : transform.Position();
    return kind == Kind::Scale ? transform.Scale() : transform.Angles();
}

void Tween::Motion::Write(Vec3 value) const {
    Transform& transform = object->transform();
    if (kind == Kind::Scale)
        transform.SetScale(value);
    else if (kind == Kind::Rotate)
        transform.SetAngles(value);
    else if (options.inWorld)
        transform.SetWorldPosition(value);
    else
        transform.SetPosition(value);
}

}  // namespace engine
