#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <utility>
#include <vector>

namespace engine {

class Component;

/// Work spread over several steps, written as a coroutine and begun with `Component::StartRoutine`:
///
///     while (!request.IsDone())
///         co_await engine::NextStep();
///
/// A routine outlives the call that made it, so it takes its parameters by value.
class Routine {
public:
    struct promise_type {
        int64_t wakeStep = 0;
        bool wakesAtEndOfStep = false;
        std::exception_ptr failure;

        Routine get_return_object() { return Routine(Coroutine::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { failure = std::current_exception(); }
    };
    using Coroutine = std::coroutine_handle<promise_type>;

    Routine() = default;
    Routine(Routine&& other) noexcept : coroutine(std::exchange(other.coroutine, {})) {}
    Routine& operator=(Routine other) noexcept {
        std::swap(coroutine, other.coroutine);
        return *this;
    }
    ~Routine() {
        if (coroutine)
            coroutine.destroy();
    }

private:
    friend class RoutineRunner;

    explicit Routine(Coroutine coroutine) : coroutine(coroutine) {}

    Coroutine coroutine;
};

/// What a routine awaits.
struct Wait {
    int64_t steps = 0;
    bool untilEndOfStep = false;

    bool await_ready() const { return false; }
    void await_suspend(Routine::Coroutine coroutine) const;
    void await_resume() const {}
};

inline Wait NextStep() {
    return {.steps = 1};
}

/// Goes on after the after-update hooks of this step.
inline Wait EndOfStep() {
    return {.untilEndOfStep = true};
}

/// Waits at least one step.
Wait Seconds(float seconds);

/// Keeps the routines that are under way, and resumes them in the order in which they began.
class RoutineRunner {
public:
    void Start(const Component& owner, Routine routine);
    void ResumeDue() { Resume(false); }
    void ResumeAtEndOfStep() { Resume(true); }

    /// Unwinds the routines of a component that is about to be destroyed.
    void EndAllOf(const Component& owner);

private:
    struct Entry {
        const Component* owner;
        Routine routine;
    };

    void Resume(bool endOfStep);

    std::vector<Entry> entries;
};

}  // namespace engine
