#pragma once

#include <memory>
#include <string>
#include <vector>

#include "framework/net/game_server.h"
#include "screens/event/event_replies.h"
#include "screens/event/reward_index.h"
#include "screens/ranking/ranking_index.h"
#include "screens/ranking/request_notice.h"

/// Runs the event screen. Each of its three tabs asks the server when it is chosen: for the event's texts,
/// its star ranking, or its rewards.
class EventRankingManager : public engine::Component {
public:
    using EventInformation = event_replies::EventInformation;
    using RankList = event_replies::RankList;
    using EventReward = event_replies::EventReward;

    enum class TabMode { HowTo, Star, Gift, Max };

    static constexpr float indexHeight = 90;
    static constexpr float rewardIndexHeight = 105;
    static constexpr int rankMax = 200;

    /// The current event, which the ranking and the rewards are asked for. -1 until the server has named it.
    static inline int eventId = -1;

    engine::Ref<engine::Sprite> howToSprite, rankSprite, giftSprite;
    engine::Ref<engine::Object> howToFilter, starFilter, giftFilter;  ///< Dim the tabs that are not chosen.
    engine::Ref<engine::Object> informationWindow, rankingListSceneObject, rewardWindow;
    engine::Ref<engine::Label> informationLabel, selfRankLabel;
    engine::Ref<RankingIndex> indexOriginal;
    engine::Ref<engine::Object> emptyNote;  ///< Shown in a ranking that has no rows.
    engine::Ref<RewardIndex> rewardIndexOriginal;
    engine::Ref<RequestNotice> notice;

    /// Asks the server for `eventId`, from any scene.
    static void CheckEvent();

    /// To "HowTo", "Star" or "Gift".
    void SwitchTab(const std::string& tabName);
    void TouchBackButton();

    void Describe(engine::Wiring& wiring) const override;
    static void Receivers(engine::ReceiverTable<EventRankingManager>& on);

private:
    using Rows = std::vector<engine::Ref<engine::Object>>;

    void Start() override;

    /// Hides the other tabs. False when this one was chosen already.
    bool Choose(TabMode tab);

    /// Sends the chosen tab's request under the loading notice, and hands a readable reply to `take`.
    template <class Reply>
    void Ask(std::string url, const FormPairs& form, void (EventRankingManager::*take)(const Reply&));

    void AskRanking();
    void AskRewards();
    void LoadWebDataInformationSuccess(const EventInformation& reply);
    void LoadWebDataSuccess(const RankList& reply);
    void LoadWebDataRewardSuccess(const EventReward& reply);

    TabMode tabMode = TabMode::Max;
    Rows indexList, rewardIndexList;
};
