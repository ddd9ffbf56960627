#pragma once

#include <functional>
#include <string>

#include "engine/scene/component.h"

/// Keeps one rewarded video loaded, and runs a callback when the player has earned its reward.
class AdmobRewardManager : public engine::Component {
public:
    std::string adUnitId;

    /// With no video loaded it only asks for one, and the player has to tap again.
    void Show(std::function<void()> rewarded);
    void RequestLoadAd() const;

private:
    void Start() override;

    void _OnAdClosed() const { RequestLoadAd(); }
    void _OnAdRewarded() const;

    std::function<void()> rewardedAction;
};
