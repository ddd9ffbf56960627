/*
 * Carries a tap to the reward manager and shows the loading box meanwhile. Show hands over the
 * action from RewardedAction, which a derived class may replace. The box has no timer of its own:
 * it closes through CountDownLoadWindow, which the derived classes call from Update, or through
 * HideLoadWindow.
 */
#include "services/ads/video/video_offer.h"

#include "core/global.h"
#include "core/main_manager.h"
#include "core/save/save_data.h"
#include "engine/device/time.h"
#include "engine/scene/bind.h"
#include "framework/net/game_server.h"
#include "services/ads/video/admob_reward_manager.h"

namespace {

constexpr float kLoadWindowSeconds = 3.5f;

}  // namespace

void VideoOffer::Receivers(engine::ReceiverTable<VideoOffer>& on) {
    on("OnClick", &VideoOffer::OnClick);
}

std::function<void()> VideoOffer::RewardedAction() {
    // The bound method is virtual, so the derived class's reward runs.
    return engine::Bind(this, &VideoOffer::GetMediationReward);
}

void VideoOffer::Show() {
    // The manager holds one action at a time, so a later tap on another button replaces this one.
    MainManager::instance->rewardManager->Show(RewardedAction());
    if (!loadWindow)
        return;
    loadWindow->object().SetActive(true);
    // Each tap starts the full 3.5 seconds again.
    loadWindowTime = kLoadWindowSeconds;
}

void VideoOffer::Report(ActionCategory category, int videosToday) {
    const SaveData::Data& record = SaveData::instance->data;
    JsonManager::Report(
        URL::InsertUserAction(),
        {Post::DeviceID, Global::deviceId, Post::ActionState01, VideoAdsHeartMaxNum, Post::ActionState02,
         record.videoAdsHeartNum, Post::ActionState03, record.chancePoint, Post::UserState1,
         VideoAdsDailyDispNum, Post::UserState2, videosToday, Post::UserState3, record.diamondPoint,
         Post::ActionCategory, static_cast<int>(category), Post::AppVerStr, Post::AppVer});
}

void VideoOffer::CountDownLoadWindow() {
    if (!IsLoadWindowShown())
        return;
    loadWindowTime -= engine::Time::kDelta;
    if (loadWindowTime <= 0)
        HideLoadWindow();
}

void VideoOffer::HideLoadWindow() {
    loadWindowTime = 0;
    if (loadWindow)
        loadWindow->object().SetActive(false);
}
