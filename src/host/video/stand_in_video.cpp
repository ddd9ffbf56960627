/*
 * Plays a pretend ad: a box with a countdown and a bar that fills. `Show` reports the opening,
 * then hangs a `Playback` on the box's object, whose updates drive the picture. Watching to the
 * end reports the reward and then the closing; closing early reports the closing alone.
 */
#include "host/video/stand_in_video.h"

#include <utility>

#include "engine/device/time.h"
#include "host/plugin/system_box.h"
#include "scenes/kit/node.h"

namespace host {
namespace {

using engine::Color;
using engine::VideoEvent;

constexpr int kSecond = engine::Time::kStepsPerSecond;
constexpr int kLength = 5 * kSecond;
constexpr engine::Vec2 kScreen{SystemBox::kInnerWidth, 210};
// Leaves 24 free on either side of the screen, as the bar is centred.
constexpr engine::Vec2 kBar{kScreen.x - 48, 6};
constexpr engine::Vec2 kBarPlace{0, -78};

constexpr Phrase kTitle{"テスト動画", "Test video"};
constexpr Phrase kMessage{"これは広告の代わりの動画です。\n最後まで見ると報酬がもらえます。",
                          "This stands in for an ad.\nWatch to the end for your reward."};
constexpr Phrase kClose{"閉じる（報酬なし）", "Close (no reward)"};

/// Counts the video down, and takes its box away at the end.
class Playback : public engine::Component {
public:
    explicit Playback(engine::VideoService::Report report) : report(std::move(report)) {}

    // `AddScreen` sets both references, which must happen before the first `Update` uses them.
    engine::Ref<engine::Label> secondsLeft;
    engine::Ref<engine::Sprite> progress;

private:
    void Update() override {
        // Rounds up, so the count runs from 5 to 1 and never shows 0. If a second had 60 steps,
        // 240 played would give (60 + 59) / 60 = 1.
        secondsLeft->SetText(std::to_string((kLength - played + kSecond - 1) / kSecond));
        // Counts the step as well, so the bar is exactly full on the last one. Without the cast,
        // whole-number division would keep it empty until then.
        progress->fillAmount = static_cast<float>(++played) / kLength;
        if (played < kLength)
            return;
        report(VideoEvent::Rewarded);
        report(VideoEvent::Closed);
        // Comes last, as `report` belongs to a component of this object.
        object().Destroy();
    }

    engine::VideoService::Report report;
    int played = 0;  ///< In steps.
};

void AddScreen(scenes::Node picture, Playback& playback) {
    picture.AddSprite("Screen", "system_button", {0, 0}, kScreen).color = Color::Hex(0x1c2230);
    playback.secondsLeft = picture.AddLabel("Seconds", "", {0, 14}, {72, engine::kWhite});
    picture.AddSprite("Track", "white", kBarPlace, kBar).color = Color::Hex(0x444c5e);
    playback.progress = picture.AddSprite("Progress", "white", kBarPlace, kBar);
    playback.progress->fill = engine::Sprite::Fill::Horizontal;
    playback.progress->fillAmount = 0;
}

}  // namespace

void StandInVideo::Show(Report report) {
    report(VideoEvent::Opening);
    // Takes its own copy of `report`, and must do so before the last line moves the original into
    // the `Playback`.
    const auto close = [report] { report(VideoEvent::Closed); };
    SystemBox& box = SystemBox::Open("SystemVideo", {.title = kTitle.Text(),
                                                     .message = kMessage.Text(),
                                                     .pictureHeight = kScreen.y,
                                                     .choices = {{"Close", kClose.Text(), close}},
                                                     .onCancel = close});
    AddScreen(box.Picture(), box.object().Add<Playback>(std::move(report)));
}

}  // namespace host
