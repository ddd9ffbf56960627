/*
 * Rolls the running scroller under each wheel event, then steps a single touch through press, move
 * and release. A press remembers the hit area under it in `pressed` and that area's scroller in
 * `held`. Both stay set until the touch has moved far enough to be a drag, which drops the button
 * and leaves only the scroller.
 */
#include "engine/widgets/pointer.h"

#include <glm/geometric.hpp>

#include <utility>

#include "engine/scene/object.h"
#include "engine/widgets/text_input.h"

namespace engine {
namespace {

/// A finger that wobbles less than this is still tapping.
constexpr float kDragThreshold = 10;

Scroller* ScrollerOf(const HitArea* area) {
    if (!area)
        return nullptr;
    Scroller* scroller = area->scroller ? area->scroller.Get() : area->object().GetAbove<Scroller>();
    return scroller && scroller->IsRunning() ? scroller : nullptr;
}

}  // namespace

HitArea* Pointer::Pick(Vec2 screenPoint) {
    const std::vector<WidgetStack::Entry>& entries = stack.Gather();
    // Widgets that are not hit areas are passed over, so a plain picture in front of a button does
    // not block it.
    for (auto entry = entries.rbegin(); entry != entries.rend(); ++entry) {
        if (auto* area = dynamic_cast<HitArea*>(entry->widget); area && entry->Covers(screenPoint))
            return area;
    }
    return nullptr;
}

void Pointer::Update() {
    for (const Input::Event& event : Input::Events()) {
        const Wheel* wheel = std::get_if<Wheel>(&event);
        if (Scroller* scroller = wheel ? ScrollerOf(Pick(wheel->position)) : nullptr)
            scroller->Roll(wheel->notches);
    }

    const std::optional<Touch>& touch = Input::ScreenTouch();
    if (!touch)
        return;
    if (touch->phase == Touch::Phase::Began)
        Press(touch->position);
    else if (touch->IsHeld())
        Move(touch->position);
    else
        Release(*touch);
}

void Pointer::Press(Vec2 position) {
    pressed = Pick(position);
    held = ScrollerOf(pressed.Get());
    lastPosition = position;

    if (TextInput* input = TextInput::Focused();
        input && (!pressed || &pressed->object() != &input->object()))
        input->Submit();

    // A touch that catches a list in flight means to stop it, not to press the row that happens to pass.
    dragging = held && held->IsFlying();
    // Comes after `IsFlying` is read, because grabbing zeroes the speed it tests.
    if (held)
        held->Grab();
    if (dragging)
        pressed = nullptr;
    if (pressed)
        pressed->object().Send("OnPress", true);
}

void Pointer::Move(Vec2 position) {
    // `lastPosition` stays at the press until the threshold is reached, so slow movement adds up:
    // at 3 units an update, 9 still waits and 12 starts the drag, with all 12 passed on.
    if (!held || (!dragging && glm::distance(position, lastPosition) < kDragThreshold))
        return;
    dragging = true;
    LetGoOfButton();
    held->Drag(position - std::exchange(lastPosition, position));
}

void Pointer::Release(const Touch& touch) {
    if (held && touch.position != lastPosition)
        Move(touch.position);
    if (held)
        std::exchange(held, nullptr)->Release();

    // Copied because the next call clears `pressed`. Receivers get the end of the press before the
    // click.
    const Ref<HitArea> button = pressed;
    LetGoOfButton();
    if (button && touch.phase == Touch::Phase::Ended && Pick(touch.position) == button.Get())
        button->object().Send("OnClick");
}

void Pointer::LetGoOfButton() {
    if (pressed)
        std::exchange(pressed, nullptr)->object().Send("OnPress", false);
}

}  // namespace engine
