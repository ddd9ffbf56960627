/*
 * Moves a progress between 0 and 1 by equal strides and has each subclass show it through Apply.
 * Update waits out the delay, takes a stride, and at an end wraps, turns round or stops, depending
 * on the style. The progress itself stays linear; the ease only shapes what is shown.
 */
#include "engine/tween/widget_tween.h"

#include <glm/common.hpp>

#include "engine/device/time.h"
#include "engine/scene/wiring.h"
#include "engine/widgets/panel.h"
#include "engine/widgets/widget.h"

namespace engine {

void WidgetTween::Rewind() {
    progress = 0;
    stepsWaited = 0;
    forward = true;
    Apply(0);
}

void WidgetTween::Describe(Wiring& wiring) const {
    wiring.Sends(onFinished);
}

void WidgetTween::Update() {
    // The delay is waited out once: a loop or a turn does not repeat it, but Rewind does.
    if (stepsWaited < Time::StepsIn(delay)) {
        ++stepsWaited;
        Apply(Eased(ease, progress));
        return;
    }

    const float stride = 1.0f / static_cast<float>(std::max<int64_t>(1, Time::StepsIn(duration)));
    progress += forward ? stride : -stride;
    // Half a stride of tolerance absorbs rounding: with 10 steps, a tenth sum just short of 1
    // still counts as the end.
    const bool atEnd = forward ? progress > 1 - stride / 2 : progress < stride / 2;
    if (atEnd)
        progress = forward ? 1 : 0;
    Apply(Eased(ease, progress));
    if (!atEnd)
        return;

    if (style == Style::Loop) {
        progress = 1 - progress;
    } else if (style == Style::PingPong) {
        forward = !forward;
    } else {
        // Disabled before sending, so that a receiver can play it again at once.
        SetEnabled(false);
        onFinished.Send();
    }
}

void WidgetTween::Play(bool isForward) {
    forward = isForward;
    SetEnabled(true);
}

void PositionTween::Apply(float t) {
    transform().SetPosition(glm::mix(from, to, t));
}

void ScaleTween::Apply(float t) {
    transform().SetScale(glm::mix(from, to, t));
}

void AngleTween::Apply(float t) {
    transform().SetAngles({0, 0, glm::mix(from, to, t)});
}

void AlphaTween::Apply(float t) {
    if (Panel* panel = object().Get<Panel>())
        panel->alpha = glm::mix(from, to, t);
    else
        Ref(object().Get<Widget>())->SetAlpha(glm::mix(from, to, t));
}

void ColorTween::Apply(float t) {
    Ref(object().Get<Widget>())->color = Color::Mix(from, to, t);
}

}  // namespace engine
