#pragma once

#include "services/ads/video/video_offer.h"

class StageModeManager;

/// The button of a stage's reward offer: a video for one more shot. It does not count towards the day's
/// limit.
class VideoAdsButtonStage : public VideoOffer {
public:
    engine::Ref<StageModeManager> stagemodemanager;

    void GetMediationReward() override;
    void Describe(engine::Wiring& wiring) const override;

private:
    void Update() override { CountDownLoadWindow(); }
};
