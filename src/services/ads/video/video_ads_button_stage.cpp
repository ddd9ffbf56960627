/*
 * Gives the stage one more shot when the video ends, then closes the reward window and the loading
 * box.
 */
#include "services/ads/video/video_ads_button_stage.h"

#include "core/save/save_data.h"
#include "engine/scene/wiring.h"
#include "play/stage/stage_mode_manager.h"

void VideoAdsButtonStage::Describe(engine::Wiring& wiring) const {
    wiring.Needs(stagemodemanager);
}

void VideoAdsButtonStage::GetMediationReward() {
    StageModeManager& stage = *stagemodemanager;
    stage.restTouch(stage.restTouch() + 1);
    stage.PlayPlusOneAnimation();
    stage.rewardWindow->Close();
    // The record is left unchanged here, so this video is added for the report alone: 2 counted
    // videos are reported as 3.
    Report(ActionCategory::Shot, SaveData::instance->data.videoAdsDaily + 1);
    HideLoadWindow();
}
