#include "framework/widgets/widget_sprite_animation.h"

#include <algorithm>

#include "engine/device/random.h"
#include "engine/device/time.h"
#include "engine/scene/wiring.h"

namespace Harrow {

void WidgetSpriteAnimation::Receivers(engine::ReceiverTable<WidgetSpriteAnimation>& on) {
    on("Play", &WidgetSpriteAnimation::Play);
    on("Pause", &WidgetSpriteAnimation::Pause);
    on("Stop", &WidgetSpriteAnimation::Stop);
    on("SetRandomAnimationSpeed", &WidgetSpriteAnimation::SetRandomAnimationSpeed);
}

void WidgetSpriteAnimation::Describe(engine::Wiring& wiring) const {
    wiring.Needs(sprite);
    wiring.Sends(finishSceneObject, finishMessage);
    for (const Pattern& pattern : patternList)
        wiring.Sends(pattern.finishSceneObject, pattern.finishMessage);
}

int WidgetSpriteAnimation::ChangeAnimation(std::string_view name) {
    const auto found = std::ranges::find(patternList, name, &Pattern::patternName);
    if (found == patternList.end())
        return 0;
    const int index = static_cast<int>(found - patternList.begin());
    ChangeAnimation(index);
    return index;
}

void WidgetSpriteAnimation::ChangeAnimation(int index) {
    if (index < 0 || index >= std::ssize(patternList))
        return;
    animationCount = 0;
    animationSpeed = 0;
    currentPattern = index;
    ShowFrame();
}

void WidgetSpriteAnimation::Play() {
    stop = false;
    pause = false;
    play = true;
}

void WidgetSpriteAnimation::Stop() {
    animationCount = 0;
    animationSpeed = 0;
    stop = true;
}

void WidgetSpriteAnimation::SetRandomAnimationSpeed() {
    if (currentPattern)
        animationSpeed = engine::Random().Range(0.0f, Current().animationSpeed);
}

void WidgetSpriteAnimation::Start() {
    orderCount = ChangeAnimation(initAnimation);
}

void WidgetSpriteAnimation::Update() {
    if (!play || pause || stop || !currentPattern)
        return;
    animationSpeed += engine::Time::kDelta;
    if (animationSpeed < Current().animationSpeed)
        return;

    animationSpeed = 0;
    if (animationCount + 1 < Current().animationCount)
        ++animationCount;
    else
        EndPattern();
    ShowFrame();
}

void WidgetSpriteAnimation::EndPattern() {
    if (Current().roop) {
        animationCount = 0;
        return;
    }
    if (!order)
        return;

    if (orderCount + 1 < std::ssize(patternList)) {
        ++orderCount;
        Current().SendFinish();
        ChangeAnimation(orderCount);
    } else if (roop) {
        orderCount = 0;
        ChangeAnimation(orderCount);
    } else {
        play = false;
        if (finish)
            finish();
        engine::Message{finishSceneObject, finishMessage}.Send();
    }
}

void WidgetSpriteAnimation::ShowFrame() {
    if (sprite)
        sprite->SetName(Current().spriteName + std::to_string(animationCount + 1));
}

}  // namespace Harrow
