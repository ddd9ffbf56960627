#pragma once

#include "core/dialog/message_window.h"

/// What the two video buttons share: asking for the video, the loading box, and the report of a reward.
class VideoOffer : public engine::Component {
public:
    static constexpr int VideoAdsHeartMaxNum = 1;   ///< Videos for one life.
    static constexpr int VideoAdsDailyDispNum = 5;  ///< Videos for lives in one day.

    static inline bool VideoPlaying = false;

    engine::Ref<MessageWindow> loadWindow;  ///< Shown for a while after each tap.

    void OnClick() { Show(); }
    void Show();
    static void VideoPlay(bool play) { VideoPlaying = play; }

    /// Runs when the video has been watched to its end, if this button is still there then.
    virtual void GetMediationReward() = 0;

    static void Receivers(engine::ReceiverTable<VideoOffer>& on);

protected:
    enum class ActionCategory { Life = 120, Shot = 121 };

    /// What the reward manager runs at the end of the video: by default nothing once this button has gone.
    virtual std::function<void()> RewardedAction();

    static void Report(ActionCategory category, int videosToday);

    bool IsLoadWindowShown() const { return loadWindow && loadWindow->object().IsActive(); }
    void CountDownLoadWindow();
    void HideLoadWindow();

private:
    float loadWindowTime = 0;  ///< Seconds until the loading box hides itself.
};
