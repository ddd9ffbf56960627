#include "services/ads/video/admob_reward_manager.h"

#include <utility>

#include "engine/scene/bind.h"
#include "engine/video/rewarded_video.h"

using engine::RewardedVideo;
using engine::VideoEvent;

// The other events call for nothing: a load that failed is tried again by the next tap.
void AdmobRewardManager::Start() {
    RewardedVideo::Subscribe(VideoEvent::Closed, engine::Bind(this, &AdmobRewardManager::_OnAdClosed));
    RewardedVideo::Subscribe(VideoEvent::Rewarded, engine::Bind(this, &AdmobRewardManager::_OnAdRewarded));
    RequestLoadAd();
}

void AdmobRewardManager::Show(std::function<void()> rewarded) {
    rewardedAction = std::move(rewarded);
    if (RewardedVideo::IsLoaded())
        RewardedVideo::Show();
    else
        RequestLoadAd();
}

void AdmobRewardManager::RequestLoadAd() const {
    RewardedVideo::Load(adUnitId);
}

void AdmobRewardManager::_OnAdRewarded() const {
    if (rewardedAction)
        rewardedAction();
}
