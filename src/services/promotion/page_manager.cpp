/*
 * Drives the promotion page as a state machine: each Update runs the step for the current mode,
 * and that step or a message sets the next one. Enabling the page starts the downloads, AwaitFiles
 * waits for them and for the delay, Open scales the page up, and AwaitTouch keeps it until a tap
 * or the end of its time. Finish then destroys the object. While a scaling runs the mode is None,
 * and the tween's completion message, routed by Receivers, moves the page on.
 */
#include "services/promotion/page_manager.h"

#include "engine/device/application.h"
#include "engine/device/input.h"
#include "engine/device/time.h"
#include "engine/scene/wiring.h"
#include "engine/tween/tween.h"

namespace Harrowmere::Behaviour::More {
namespace {

// Near enough to zero to be unseen, while a scale of exactly zero would have no inverse.
constexpr float kShrunk = 0.0001f;
constexpr float kMotionTime = 0.25f;

void Tell(const std::vector<engine::Ref<engine::Object>>& targets, const std::string& message) {
    for (const auto& target : targets)
        engine::Message{target, message}.Send();
}

}  // namespace

void PageManager::Receivers(engine::ReceiverTable<PageManager>& on) {
    on("Success", &PageManager::Success);
    on("Failure", &PageManager::Failure);
    on("Close", &PageManager::Close);
    on("None", &PageManager::None);
    on("OpenComplete", &PageManager::OpenComplete);
    on("CloseComplete", &PageManager::CloseComplete);
}

void PageManager::Describe(engine::Wiring& wiring) const {
    wiring.Needs(offset, image);
}

void PageManager::OnCreate() {
    KeepInstance();
    // The addresses are static, so a duplicate that drew a variant of its own would redirect the
    // first page's downloads. One draw serves all five files, which keeps them in the same
    // variant.
    if (Instance() != this)
        return;
    const std::string folder = DrawVariantFolder("Page");
    Url::Send = folder + "url.txt";
    Url::Image = folder + "bg.png";
    Url::Open = folder + "open.txt";
    Url::Close = folder + "close.txt";
    Url::Option = folder + "option.txt";
}

void PageManager::OnEnable() {
    // None also holds while a scaling runs, so enabling again in the middle of one ends the page
    // if its files are there.
    if (mode == Mode::None)
        CloseComplete();
}

void PageManager::Update() {
    switch (mode) {
        case Mode::None:
            return;
        case Mode::Init:
            return StartDownloads();
        case Mode::Connect:
            return AwaitFiles();
        case Mode::Success:
            return Success();
        case Mode::Failure:
            return Failure();
        case Mode::Open:
            return Open();
        case Mode::Page:
            return AwaitTouch();
        case Mode::Close:
            return Close();
        case Mode::Finish:
            return Finish();
    }
}

void PageManager::AwaitFiles() {
    connectTime += engine::Time::kDelta;
    delay -= engine::Time::kDelta;
    // With all five files in, a delay of 12 seconds is waited out even past ConnectLimit. Without
    // the options, the page opens at 10 seconds if the four essentials are there and fails
    // otherwise.
    if (HasEssentials() && isOption) {
        if (delay <= 0)
            mode = Mode::Success;
    } else if (connectTime >= ConnectLimit) {
        mode = HasEssentials() ? Mode::Success : Mode::Failure;
    }
}

void PageManager::Open() {
    if (!offset)
        return;
    Tell(sendStartMessage, "StartMorePage");
    offset->SetActive(true);
    ScaleOffset(1, "OpenComplete");
}

void PageManager::OpenComplete() {
    mode = offset ? Mode::Page : Mode::Failure;
    if (!offset)
        return;
    ShowIgnored(false);
    offset->transform().SetScale(engine::Vec3(1));
}

void PageManager::AwaitTouch() {
    // A time from the options counts down; without one, waitTime counts up to WaitLimit.
    const bool timeIsUp =
        time > 0 ? (time -= engine::Time::kDelta) <= 0 : (waitTime += engine::Time::kDelta) >= WaitLimit;
    if (timeIsUp)
        mode = Mode::Finish;
    if (!engine::Input::TouchEnded())
        return;

    // Touch positions count from the screen's centre and the areas from its bottom left corner: on
    // a screen of 1080 by 1920, a touch at (0, 0) becomes (540, 960).
    const engine::Vec2 at =
        engine::Input::CurrentTouch()->position + engine::Application::ScreenSize() / 2.0f;
    if (open.Contains(at))
        engine::Application::OpenLink(send);
    if (open.Contains(at) || close.Contains(at))
        mode = Mode::Finish;
}

void PageManager::Close() {
    if (offset)
        ScaleOffset(kShrunk, "CloseComplete");
    else
        mode = Mode::Failure;
}

void PageManager::CloseComplete() {
    if (!offset) {
        mode = Mode::Failure;
        return;
    }
    ShowIgnored(true);
    offset->transform().SetScale(engine::Vec3(kShrunk));
    offset->SetActive(false);
    // On the first enabling no file is there yet, so control falls through to the reset and to
    // Init.
    if (HasEssentials()) {
        mode = Mode::Finish;
        return;
    }
    connectTime = waitTime = time = delay = 0;
    isOpen = isClose = isImage = isSend = isOption = false;
    mode = Mode::Init;
}

void PageManager::Finish() {
    ShowIgnored(true);
    object().name = "_DestroyObject";
    object().SetParent(nullptr);
    transform().SetScale(engine::Vec3(kShrunk));
    object().Destroy();
    mode = Mode::None;
    Tell(sendFinishMessage, "FinishMorePage");
}

void PageManager::Fail(std::string_view reason) {
    Debug::Log(reason);
    mode = Mode::Failure;
}

void PageManager::ScaleOffset(float scale, std::string whenDone) {
    engine::Tween::ScaleTo(*offset, engine::TweenGoal::Of(engine::Vec3(scale)),
                           {.time = kMotionTime, .onComplete = {object(), std::move(whenDone)}});
    // Keeps Update from starting the same tween again at the next step.
    mode = Mode::None;
}

void PageManager::ShowIgnored(bool shown) const {
    for (const auto& other : ignoreSceneObjects) {
        if (other)
            other->SetActive(shown);
    }
}

}  // namespace Harrowmere::Behaviour::More
