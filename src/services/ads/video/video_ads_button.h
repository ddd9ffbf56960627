#pragma once

#include "engine/widgets/sprite.h"
#include "services/ads/video/video_offer.h"

/// Offers a video for a life while some are missing. A watched video is counted in the save record, and
/// becomes the life once a heart gauge has been seen to fill.
class VideoAdsButton : public VideoOffer {
public:
    /// When a video is on offer: never, a few times a day, once, or always.
    enum class VideoAdsType { None, Daily, Start, AnyTime, Max };

    static constexpr char VideoAdsStartKey[] = "VideoAdsStartKey";

    static inline VideoAdsType videoAdsType = VideoAdsType::Daily;
    static inline bool AnimationFlag = false;  ///< The gauge is filling.

    engine::Ref<engine::Object> buttonObject;  ///< Shown only while a video is on offer.
    engine::Ref<MessageWindow> infoWindow;     ///< The offer, which closes when the life is granted.
    engine::Ref<engine::Sprite> heartSprite;   ///< The gauge.
    engine::Ref<engine::Label> infoLabel, restNumLabel;
    engine::Ref<engine::Object> animationFilter;  ///< Shown while the gauge fills.
    engine::Ref<MessageWindow> getItemWindow;
    engine::Ref<engine::Sprite> getItemSprite;

    /// Whether the one video of the Start rule is still to be had.
    static bool VideoAdsStart();
    static void VideoAdsStart(bool available);

    /// Whether a video is on offer now. Setting it to false uses one up.
    static bool VideoAdsActive();
    static void VideoAdsActive(bool active);

    void GetMediationReward() override;

    /// Grants the life.
    void GetItem();

private:
    std::function<void()> RewardedAction() override;

    /// Counts the video in the save record, saves it and reports it.
    static void CountReward();

    void Start() override { AnimationFlag = false; }
    void Update() override;

    void UpdateLoadWindow();

    /// Tells whether it is still on its way.
    bool MoveGauge();
    void ShowTexts() const;

    float heartDispPercent = 0;
    int loadCount = 0;
};
