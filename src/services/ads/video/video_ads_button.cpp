/*
 * Turns watched videos into lives by way of counters in the save record. CountReward adds a
 * finished video to the record, whether or not the button still exists. Update then moves the
 * gauge towards that count, and MoveGauge calls GetItem once it is full, which clears the count,
 * adds the life and saves. Whether a video is on offer depends on the static rule videoAdsType and
 * the record, not on a single button.
 */
#include "services/ads/video/video_ads_button.h"

#include <fmt/format.h>

#include <algorithm>

#include "core/dialog/set_active.h"
#include "core/language.h"
#include "core/save/save_data.h"
#include "engine/storage/prefs.h"

namespace {

// The largest change of the gauge in one Update: filling it from 0 to 1 takes about 120 of them.
constexpr float HeartSpeed = 1.0f / 120;
constexpr int LoadPointMax = 3;
// Updates for each dot: loadCount runs from 0 to 59, so 0 to 19 show one dot, 20 to 39 two and 40
// to 59 three.
constexpr int LoadPointFrame = 20;

constexpr Phrase kOffer{.jp = "動画を見てライフをゲットしちゃおう！",
                        .en = "Watch videos to recover hearts!"};
constexpr Phrase kComplete{.jp = "満タン！", .en = "Complete!"};
constexpr Phrase kRest{.jp = "あと{}回でライフ1つゲット！", .en = "{}more videos."};

SaveData::Data& Record() {
    return SaveData::instance->data;
}

}  // namespace

// The stored number is inverted: 0 means still available, 1 means used.
bool VideoAdsButton::VideoAdsStart() {
    return engine::Prefs::GetInt(VideoAdsStartKey) == 0;
}

void VideoAdsButton::VideoAdsStart(bool available) {
    engine::Prefs::SetInt(VideoAdsStartKey, available ? 0 : 1);
}

bool VideoAdsButton::VideoAdsActive() {
    if (Record().chancePoint >= Record().chanceMax)
        return false;
    return videoAdsType == VideoAdsType::AnyTime ||
           (videoAdsType == VideoAdsType::Daily && Record().videoAdsDaily < VideoAdsDailyDispNum) ||
           (videoAdsType == VideoAdsType::Start && VideoAdsStart());
}

void VideoAdsButton::VideoAdsActive(bool active) {
    if (active)
        return;
    if (videoAdsType == VideoAdsType::Daily && Record().videoAdsDaily < VideoAdsDailyDispNum) {
        ++Record().videoAdsDaily;
        SaveData::instance->Save();
    } else if (videoAdsType == VideoAdsType::Start && VideoAdsStart()) {
        VideoAdsStart(false);
    }
}

// The reward lives in the save record alone, so a video that ends after the button's scene has gone still
// earns it, and the next heart gauge to be shown turns it into the life.
std::function<void()> VideoAdsButton::RewardedAction() {
    // The reference is tested when the video ends, not when it is asked for; without a button
    // there is no loading box to hide.
    return [button = engine::Ref<VideoAdsButton>(this)] {
        if (button)
            button->GetMediationReward();
        else
            CountReward();
    };
}

void VideoAdsButton::GetMediationReward() {
    CountReward();
    HideLoadWindow();
}

void VideoAdsButton::CountReward() {
    SaveData::AddTo(Record().videoAdsHeartNum, 1);
    SaveData::AddTo(Record().videoAdsDaily, 1);
    SaveData::instance->Save();
    Report(ActionCategory::Life, Record().videoAdsDaily);
}

void VideoAdsButton::GetItem() {
    Record().videoAdsHeartNum = 0;
    SaveData::AddTo(Record().chancePoint, 1);
    if (getItemWindow && getItemSprite) {
        getItemSprite->SetName("life");
        getItemWindow->Open();
    }
    AnimationFlag = false;
    if (infoWindow)
        infoWindow->Close();
    SaveData::instance->Save();
}

void VideoAdsButton::Update() {
    SetActiveIfSet(buttonObject, VideoAdsActive());
    UpdateLoadWindow();
    // A hidden gauge does not move, so a counted video waits in the record and no life is granted
    // unseen.
    if (!heartSprite || !heartSprite->object().IsActiveInScene())
        return;

    // The count is tested too, since a sinking gauge also moves.
    AnimationFlag = MoveGauge() && Record().videoAdsHeartNum > 0;
    heartSprite->fillAmount = heartDispPercent;
    ShowTexts();
    SetActiveIfSet(animationFilter, AnimationFlag);
}

void VideoAdsButton::UpdateLoadWindow() {
    if (!IsLoadWindowShown())
        return;
    loadWindow->text("Loading" + std::string(static_cast<size_t>(loadCount / LoadPointFrame + 1), '.'));
    loadCount = (loadCount + 1) % (LoadPointMax * LoadPointFrame);
    CountDownLoadWindow();
}

bool VideoAdsButton::MoveGauge() {
    const float heartPercent = static_cast<float>(Record().videoAdsHeartNum) / VideoAdsHeartMaxNum;
    const float before = heartDispPercent;
    heartDispPercent = std::clamp(heartPercent, before - HeartSpeed, before + HeartSpeed);
    if (heartDispPercent < 1)
        return heartDispPercent != before;
    // Emptied at once; otherwise the gauge would sink back step by step, because GetItem clears
    // the count it follows.
    heartDispPercent = 0;
    GetItem();
    return false;
}

void VideoAdsButton::ShowTexts() const {
    if (infoLabel)
        infoLabel->SetText(kOffer.Text());
    const int rest = VideoAdsHeartMaxNum - Record().videoAdsHeartNum;
    if (restNumLabel)
        restNumLabel->SetText(rest <= 0 ? kComplete.Text() : fmt::format(fmt::runtime(kRest.Text()), rest));
}
