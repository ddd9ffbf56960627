#include "engine/device/input.h"

#include <algorithm>

namespace engine {

void Input::Queue(Event event) {
    Current().queue.push_back(std::move(event));
}

bool Input::KeyWentDown(Key key) {
    return std::ranges::any_of(Events(), [key](const Event& event) {
        const Key* pressed = std::get_if<Key>(&event);
        return pressed && *pressed == key;
    });
}

void Input::BeginStep() {
    events.clear();
    if (touch && touch->IsHeld())
        touch->phase = Touch::Phase::Stationary;
    else
        touch.reset();

    bool touchChanged = false;
    for (; !queue.empty(); queue.pop_front()) {
        const Touch* event = std::get_if<Touch>(&queue.front());
        if (!event)
            events.push_back(std::move(queue.front()));
        else if (!Take(*event, touchChanged))
            break;
    }
}

bool Input::Take(const Touch& event, bool& touchChanged) {
    if (touchChanged)
        return false;
    // Only a press can start a touch, and a second press cannot.
    if ((event.phase == Touch::Phase::Began) == touch.has_value())
        return true;

    touchChanged = event.phase != Touch::Phase::Moved;
    touch = event.phase == Touch::Phase::Cancelled ? Touch{event.phase, touch->position} : event;
    return true;
}

}  // namespace engine
