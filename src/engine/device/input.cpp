/*
 * Turns the host's queued events into the input of one step. BeginStep ages the last touch and
 * drains the queue through Take until a touch has to wait, then Share leaves the result to the
 * game or withholds it for the captors.
 */
#include "engine/device/input.h"

#include <algorithm>
#include <utility>

namespace engine {
namespace {

bool HasKey(const std::vector<Input::Event>& events, Key key) {
    return std::ranges::any_of(events, [key](const Input::Event& event) {
        const Key* pressed = std::get_if<Key>(&event);
        return pressed && *pressed == key;
    });
}

}  // namespace

void Input::Queue(Event event) {
    Current().queue.push_back(std::move(event));
}

bool Input::KeyWentDown(Key key) {
    return HasKey(Events(), key);
}

bool Input::CapturedKeyWentDown(const Tracked& captor, Key key) {
    const Input& input = Current();
    return !input.captors.empty() && input.captors.back().Get() == &captor &&
           HasKey(input.capturedEvents, key);
}

void Input::BeginStep() {
    events.clear();
    // An ended or cancelled touch is dropped here, so it shows for one step.
    if (touch && touch->IsHeld())
        touch->phase = Touch::Phase::Stationary;
    else
        touch.reset();

    bool touchChanged = false;
    // Stopping leaves the refused touch at the front, and whatever came after it stays behind it
    // in order.
    for (; !queue.empty(); queue.pop_front()) {
        const Touch* event = std::get_if<Touch>(&queue.front());
        if (!event)
            events.push_back(std::move(queue.front()));
        else if (!Take(*event, touchChanged))
            break;
    }
    Share();
}

void Input::Share() {
    std::erase(captors, Ref<Tracked>());
    const bool captured = !captors.empty();
    // With a captor, `events` ends up empty, which is why KeyWentDown finds nothing.
    capturedEvents = captured ? std::exchange(events, {}) : std::vector<Event>();

    // The game sees a touch from its beginning or not at all.
    if (gameTouch && gameTouch->IsHeld())
        gameTouch = captured ? Touch{Touch::Phase::Cancelled, gameTouch->position} : touch;
    else if (!captured && touch && touch->phase == Touch::Phase::Began)
        gameTouch = touch;
    else
        gameTouch.reset();
}

bool Input::Take(const Touch& event, bool& touchChanged) {
    if (touchChanged)
        return false;
    // Only a press can start a touch, and a second press cannot.
    if ((event.phase == Touch::Phase::Began) == touch.has_value())
        return true;

    // Moves leave the flag alone, so three moves and a release fit in one step, while a release
    // right after a press waits.
    touchChanged = event.phase != Touch::Phase::Moved;
    touch = event.phase == Touch::Phase::Cancelled ? Touch{event.phase, touch->position} : event;
    return true;
}

}  // namespace engine
