/*
 * Runs coroutines in slices that end at their waits. Awaiting a Wait stores the step and the phase
 * to wake in on the coroutine's promise, and the runner compares both with the present step on
 * each pass. A routine that returns or throws counts as done and loses its entry.
 */
#include "engine/scene/routine.h"

#include <algorithm>
#include <cmath>

#include "engine/device/log.h"
#include "engine/device/time.h"

namespace engine {
namespace {

/// Runs a coroutine to its next wait, and tells whether it has more to do.
bool Advance(Routine::Coroutine coroutine) {
    coroutine.resume();
    if (const std::exception_ptr failure = coroutine.promise().failure)
        Log::Guard([&] { std::rethrow_exception(failure); });
    return !coroutine.done();
}

}  // namespace

void Wait::await_suspend(Routine::Coroutine coroutine) const {
    // In step 41, NextStep gives 42, while EndOfStep adds 0 and so is due in the end pass of step
    // 41 itself.
    coroutine.promise().wakeStep = Time::StepCount() + steps;
    coroutine.promise().wakesAtEndOfStep = untilEndOfStep;
}

Wait Seconds(float seconds) {
    return {.steps = std::max<int64_t>(1, Time::StepsIn(seconds))};
}

void RoutineRunner::Start(const Component& owner, Routine routine) {
    if (Advance(routine.coroutine))
        entries.push_back({&owner, std::move(routine)});
}

void RoutineRunner::Resume(bool endOfStep) {
    // By index: a routine may start others.
    for (size_t i = 0, count = entries.size(); i < count; ++i) {
        // Copied out of the entry, because a routine started during the resume may reallocate the
        // vector.
        const Routine::Coroutine coroutine = entries[i].routine.coroutine;
        if (!coroutine || coroutine.promise().wakesAtEndOfStep != endOfStep)
            continue;
        if (coroutine.promise().wakeStep <= Time::StepCount() && !Advance(coroutine))
            entries[i].routine = {};
    }
    std::erase_if(entries, [](const Entry& entry) { return !entry.routine.coroutine; });
}

void RoutineRunner::EndAllOf(const Component& owner) {
    for (size_t i = 0; i < entries.size(); ++i) {
        // Emptied rather than erased, which keeps the indexes of a pass under way valid; Resume
        // drops the entry when it finishes.
        if (entries[i].owner == &owner)
            entries[i].routine = {};
    }
}

}  // namespace engine
