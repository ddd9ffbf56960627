#pragma once

#include <deque>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "engine/device/service.h"
#include "engine/scene/geometry.h"
#include "engine/scene/ref.h"

namespace engine {

enum class Key { Back, Menu, Enter, Backspace };

/// The one finger that the game follows.
struct Touch {
    enum class Phase { Began, Moved, Stationary, Ended, Cancelled };

    Phase phase = Phase::Began;
    Vec2 position{0};  ///< On the logical screen.

    bool IsHeld() const { return phase != Phase::Ended && phase != Phase::Cancelled; }
};

/// A turn of the wheel over a point of the screen. Away from the player is positive.
struct Wheel {
    float notches = 0;
    Vec2 position{0};
};

/// Text from the keyboard. While an input method is still composing it, each one replaces the last.
struct Typed {
    std::string text;
    bool composing = false;
};

/// What the player did in this step. The host queues events whenever they come; a step sees at most one
/// change of the touch, so even the quickest tap is a press in one step and a release in a later one.
class Input : public Service<Input> {
public:
    using Event = std::variant<Touch, Wheel, Key, Typed>;

    static void Queue(Event event);

    /// The touch that is held, or that ended in this step.
    static const std::optional<Touch>& CurrentTouch() { return Current().gameTouch; }
    static bool TouchBegan() { return CurrentTouch() && CurrentTouch()->phase == Touch::Phase::Began; }
    static bool TouchEnded() { return CurrentTouch() && CurrentTouch()->phase == Touch::Phase::Ended; }

    static bool KeyWentDown(Key key);

    /// This step's wheel turns, keys and text, in the order in which they came.
    static const std::vector<Event>& Events() { return Current().events; }

    /// From the next step on, and for as long as `captor` lives, the functions above report nothing, and a
    /// touch that was held is cancelled. Widgets are still touched, so the captor has to cover the game's.
    static void Capture(Tracked& captor) { Current().captors.emplace_back(captor); }

    /// Of several captors, the latest gets the keys.
    static bool CapturedKeyWentDown(const Tracked& captor, Key key);

    /// The touch, captured or not.
    static const std::optional<Touch>& ScreenTouch() { return Current().touch; }

    void BeginStep();

private:
    /// False when the event has to wait for the next step.
    bool Take(const Touch& event, bool& touchChanged);

    /// Decides how much of this step's input the game sees.
    void Share();

    std::deque<Event> queue;
    std::optional<Touch> touch;
    std::optional<Touch> gameTouch;
    std::vector<Event> events;
    std::vector<Event> capturedEvents;
    std::vector<Ref<Tracked>> captors;
};

}  // namespace engine
