#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/widgets/scroll_panel.h"
#include "engine/widgets/text_input.h"
#include "framework/net/game_server.h"
#include "screens/ranking/ranking_index.h"
#include "screens/ranking/request_notice.h"

/// The ranking screen: everyone's stars, everyone's endless scores by period, this device's own scores, and
/// the name under which the player appears in them.
class RankingManager : public engine::Component {
public:
    enum class Period { All, Today, Yesterday };

    /// The server's reply for either of its rankings.
    struct RankList {
        using Rank = RankRow;

        std::vector<Rank> rankList;  ///< Best first.
        int selfRank = 0;            ///< 0 or below for a player who is not ranked.

        template <class Reader>
        void Read(Reader& json) {
            json("rankList", rankList);
            json("selfRank", selfRank);
        }
    };

    static constexpr float indexHeight = 90;

    engine::Ref<RankingIndex> indexOriginal;
    engine::Ref<engine::ScrollPanel> dragPanel;
    engine::Ref<RequestNotice> notice;
    engine::Ref<engine::TextInput> uiInput;
    engine::Ref<engine::Object> emptyNote;  ///< Shown in a list that has no rows.

    // Each dims a tab that is not chosen.
    engine::Ref<engine::Object> localFilter;
    engine::Ref<engine::Object> worldFilter;
    engine::Ref<engine::Object> starFilter;
    engine::Ref<engine::Object> yesterdayFilter;
    engine::Ref<engine::Object> todayFilter;
    engine::Ref<engine::Object> allFillter;

    // Each list has one of these above it.
    engine::Ref<engine::Object> periodSceneObject;
    engine::Ref<engine::Object> selfRankSceneObject;
    engine::Ref<engine::Object> localSceneObject;
    engine::Ref<engine::Label> selfRankLabel;

    /// "Local", "Star" or "World"; or a period: "Yesterday", "Today" or "All". Any other name loads the
    /// chosen list anew.
    void SwitchTab(const std::string& tabName);
    void CreateIndexList();
    void SaveUserName();
    void TouchBackButton();

    void Describe(engine::Wiring& wiring) const override;
    static void Receivers(engine::ReceiverTable<RankingManager>& on);

private:
    enum class Board { Star, World, Local };

    void OnCreate() override;
    void Start() override;

    /// False when the tab changes nothing.
    bool Choose(const std::string& tabName);
    void ShowTabs();
    void ClearIndexList();

    void LoadWebData();
    bool HasAnswer() const;
    void LoadWebDataSuccess();
    void LoadWebDataFailure();

    Board board = Board::Star;
    Period period = Period::Today;
    RankList rankList;
    std::vector<engine::Ref<RankingIndex>> indexList;
    std::shared_ptr<JsonOperation> operation;  ///< The request for the chosen list, while it runs.
};
