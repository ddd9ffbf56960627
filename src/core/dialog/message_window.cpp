/*
 * Opens and closes a window with a slide, a scaling or no motion at all. Setting `openFlag`
 * prepares the window and starts a tween, whose completion message comes back to
 * `OpenTweenComplete` or `CloseTweenComplete`; these send the finish hooks and settle what is
 * visible. `Update` keeps the title current and closes the window when its timer runs out. The
 * resting position and scale are recorded once and serve as the reference for slides and scaling.
 */
#include "core/dialog/message_window.h"

#include <optional>
#include <utility>

#include "core/dialog/set_active.h"
#include "core/language.h"
#include "engine/device/time.h"
#include "engine/scene/wiring.h"
#include "engine/tween/tween.h"

namespace {

using engine::Ease;
using engine::Tween;
using engine::TweenGoal;
using engine::Vec3;
using TweenType = MessageWindow::TweenType;

constexpr Vec3 kShrunk{0.1f, 0.1f, 0.1f};
// Flat to the eye, yet not zero, so the scale can still be inverted.
constexpr Vec3 kFolded{1, 0.00001f, 1};

/// From the window's place to where a slide starts or ends. Nothing for another motion.
std::optional<Vec3> SlideOffset(TweenType type) {
    switch (type) {
        case TweenType::Slide_Right:
            return Vec3(MessageWindow::OutScreenX, 0, 0);
        case TweenType::Slide_Up:
            return Vec3(0, MessageWindow::OutScreenY, 0);
        case TweenType::Slide_Left:
            return Vec3(-MessageWindow::OutScreenX, 0, 0);
        case TweenType::Slide_Down:
            return Vec3(0, -MessageWindow::OutScreenY, 0);
        default:
            return std::nullopt;
    }
}

}  // namespace

void MessageWindow::Receivers(engine::ReceiverTable<MessageWindow>& on) {
    on("Open", &MessageWindow::Open);
    on("Close", &MessageWindow::Close);
    on("OpenTweenComplete", &MessageWindow::OpenTweenComplete);
    on("CloseTweenComplete", &MessageWindow::CloseTweenComplete);
}

void MessageWindow::Describe(engine::Wiring& wiring) const {
    DescribeAll(openFinishMethodList, wiring);
    DescribeAll(closeFinishMethodList, wiring);
}

bool MessageWindow::openFlag() {
    // Until the window is first resolved, the answer comes from the object's actual state, as a
    // scene may start with it open.
    if (!window)
        openFlagValue = Window().IsActive();
    return openFlagValue;
}

void MessageWindow::openFlag(bool open) {
    openFlagValue = open;
    if (Window().IsActive() == open)
        return;
    // Stays on for the length of the motion; both completion handlers switch it off.
    SetActiveIfSet(endMyFillter, true);
    if (IsMoving())
        return;

    // Only the first pass sees the window at rest. A closing slide leaves it off screen, and
    // recording that later would make it the new resting place.
    if (std::exchange(first, false)) {
        defaultScale = window->transform().Scale();
        defaultPosition = window->transform().Position();
    }
    SetAllActive(tweenInvisibleObjects, false);
    if (!open)
        return StartClosing();
    // Runs before the window is activated, so it first appears in the starting pose of its motion
    // and not at full size.
    StartOpening();
    ShowTitle();
    window->SetActive(true);
    fillterFlag(true);
}

void MessageWindow::fillterFlag(bool shown) {
    SetActiveIfSet(fillter, shown);
}

bool MessageWindow::IsMoving() const {
    // `window` is null until `Window()` has been called, and nothing can be moving before that.
    return window && Tween::IsRunning(*window);
}

void MessageWindow::Update() {
    ShowTitle();
    // Zero or less means no automatic closing. With an `autoCloseTime` of 2, the countdown starts
    // when the opening has finished, not when it was asked for.
    if (autoCloseTimer <= 0)
        return;
    autoCloseTimer -= engine::Time::kDelta;
    if (autoCloseTimer <= 0)
        Close();
}

engine::Object& MessageWindow::Window() {
    if (!window)
        window = object();
    return *window;
}

void MessageWindow::StartOpening() {
    engine::TweenOptions motion{
        .time = tweenTime, .ease = Ease::OutBack, .onComplete = {object(), "OpenTweenComplete"}};
    if (const std::optional<Vec3> offset = SlideOffset(openTweenType)) {
        // `Slide_Right` starts `OutScreenX` to the right and comes in from there; for closing, the
        // same type leaves towards that side.
        window->transform().SetPosition(defaultPosition + *offset);
        Tween::MoveTo(*window, TweenGoal::Of(defaultPosition), motion);
    } else if (openTweenType == TweenType::Scale) {
        window->transform().SetScale(kShrunk);
        Tween::ScaleTo(*window, TweenGoal::Of(defaultScale), motion);
    } else if (openTweenType == TweenType::OpenY) {
        motion.ease = Ease::Linear;
        window->transform().SetScale(kFolded);
        // Unfolds to a height of 1, not to `defaultScale`, and `kFolded` has already set the other
        // two axes to 1.
        Tween::ScaleTo(*window, {.y = 1}, motion);
    } else {
        // Without a motion no tween reports back, so the completion is called directly, while
        // `openFlag` has yet to activate the window.
        OpenTweenComplete();
    }
}

void MessageWindow::StartClosing() {
    engine::TweenOptions motion{
        .time = tweenTime, .ease = Ease::InBack, .onComplete = {object(), "CloseTweenComplete"}};
    if (const std::optional<Vec3> offset = SlideOffset(closeTweenType)) {
        window->transform().SetPosition(defaultPosition);
        Tween::MoveTo(*window, TweenGoal::Of(defaultPosition + *offset), motion);
    } else if (closeTweenType == TweenType::Scale) {
        window->transform().SetScale(defaultScale);
        Tween::ScaleTo(*window, TweenGoal::Of(kShrunk), motion);
    } else if (closeTweenType == TweenType::OpenY) {
        motion.ease = Ease::Linear;
        Tween::ScaleTo(*window, {.y = kFolded.y}, motion);
    } else {
        CloseTweenComplete();
    }
}

void MessageWindow::OpenTweenComplete() {
    SetActiveIfSet(endMyFillter, false);
    CallAll(openFinishMethodList);
    SetAllActive(tweenInvisibleObjects, true);
    // Restarted at each opening, since the last countdown left it at or below zero.
    autoCloseTimer = autoCloseTime;
}

void MessageWindow::CloseTweenComplete() {
    fillterFlag(false);
    SetActiveIfSet(endMyFillter, false);
    CallAll(closeFinishMethodList);
    SetAllActive(tweenInvisibleObjects, false);
    // Comes last, so the hooks above still find the window active.
    window->SetActive(false);
}

void MessageWindow::ShowTitle() {
    // An empty `titleJp` leaves the label's own text alone, in English as well.
    if (titleLabel && !titleJp.empty())
        titleLabel->SetText(IsTextJapanese() ? titleJp : titleEn);
}
