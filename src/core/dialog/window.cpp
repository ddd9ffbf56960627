/*
 * Unfolds and folds its object by tweening its vertical scale. Open and Close only start a motion;
 * the tween names a completion message, which comes back through Receivers to show or hide the
 * inner objects and to tell the listed targets.
 */
#include "core/dialog/window.h"

#include "core/dialog/set_active.h"
#include "engine/scene/wiring.h"
#include "engine/tween/tween.h"

namespace {

// No height, but full width and depth, so a motion has only y to change.
constexpr engine::Vec3 kFlat{1, 0, 1};

}  // namespace

void Window::Receivers(engine::ReceiverTable<Window>& on) {
    on("Init", &Window::Init);
    on("Open", &Window::Open);
    on("Close", &Window::Close);
    on("OpenTweenFinish", &Window::OpenTweenFinish);
    on("CloseTweenFinish", &Window::CloseTweenFinish);
}

void Window::Describe(engine::Wiring& wiring) const {
    for (const auto& [target, onOpen, onClose] : sendSceneObjects) {
        for (const std::string& method : {onOpen, onClose}) {
            if (!method.empty())
                wiring.Sends(target, method);
        }
    }
}

void Window::Init() {
    object().SetActive(true);
    transform().SetScale(kFlat);
    SetAllActive(tweenInvisibleObjects, false);
}

void Window::Open() {
    transform().SetScale(kFlat);
    Unfold(1, "OpenTweenFinish");
}

void Window::Close() {
    Unfold(0, "CloseTweenFinish");
    // Hidden as the folding starts, whereas an opening shows them only after its motion has ended.
    SetAllActive(tweenInvisibleObjects, false);
}

// The completion must be a name registered in Receivers, since the tween sends it to this object
// as a message.
void Window::Unfold(float height, const char* completion) {
    engine::Tween::ScaleTo(
        object(), {.y = height},
        {.time = openCloseTime, .ease = engine::Ease::Linear, .onComplete = {object(), completion}});
}

void Window::OpenTweenFinish() {
    SetAllActive(tweenInvisibleObjects, true);
    Tell(&SendSceneObject::openCompleteSendMethod);
}

void Window::CloseTweenFinish() {
    SetAllActive(tweenInvisibleObjects, false);
    Tell(&SendSceneObject::closeCompleteSendMethod);
}

// The member pointer picks which of an entry's two names is sent. An entry that names a method
// needs an object too.
void Window::Tell(std::string SendSceneObject::*method) const {
    for (const SendSceneObject& entry : sendSceneObjects) {
        if (!(entry.*method).empty())
            entry.sceneObject->Send(entry.*method, {}, engine::Delivery::Required);
    }
}
