#include "framework/widgets/widget_sprite_simple_animation.h"

#include "engine/device/time.h"

namespace Harrow {

bool WidgetSpriteSimpleAnimation::Status::TimeLimit() {
    _time += engine::Time::kDelta;
    return time <= _time;
}

void WidgetSpriteSimpleAnimation::Receivers(engine::ReceiverTable<WidgetSpriteSimpleAnimation>& on) {
    on("Init", &WidgetSpriteSimpleAnimation::Init);
    on("Reset", &WidgetSpriteSimpleAnimation::Reset);
}

void WidgetSpriteSimpleAnimation::Init() {
    currentIndex = 0;
    Reset();
}

void WidgetSpriteSimpleAnimation::Reset() {
    if (!HasCurrent())
        return;
    Status& status = statusList[currentIndex];
    status.Init();
    if (!sprite)
        return;
    sprite->SetName(status.spriteName);
    if (makePixelPerfect)
        sprite->size = engine::Vec2(0);  // An unsized widget takes the size of what it shows.
}

void WidgetSpriteSimpleAnimation::Update() {
    if (!play || !sprite || !HasCurrent() || !statusList[currentIndex].TimeLimit())
        return;
    if (currentIndex + 1 < std::ssize(statusList))
        ++currentIndex;
    else if (roop)
        currentIndex = 0;
    Reset();
}

}  // namespace Harrow
