/*
 * Runs the ranking screen: a tab goes through `Choose` and `ShowTabs`, and then its rows come
 * either from the local scores at once or from a web request. Both sources end up in `rankList`,
 * from which `CreateIndexList` makes the rows. `operation` holds the one request whose answer
 * still counts; setting it to null or replacing it is how the screen abandons an older one, and
 * both handlers ask `HasAnswer` first.
 */
#include "screens/ranking/ranking_manager.h"

#include <map>
#include <utility>

#include "core/global.h"
#include "core/main_manager.h"
#include "core/save/save_data.h"
#include "core/scene/scene_manager2.h"
#include "core/world/world_manager.h"
#include "engine/scene/bind.h"
#include "engine/scene/wiring.h"
#include "screens/ranking/own_rank.h"

namespace {

constexpr int kSortType = 2;

// Gives the local scores the shape of a server's reply, so that `CreateIndexList` treats both
// alike.
RankingManager::RankList LocalScores() {
    RankingManager::RankList list;
    for (int position = 0; const Tbl_Score& score : SaveData::instance->GetScore()) {
        list.rankList.push_back({.rankNo = position++,
                                 .point = score.Score,
                                 .userName = score.Name,
                                 .countryCode = score.CountryCode,
                                 .insertTime = score.InsertTime});
    }
    return list;
}

}  // namespace

void RankingManager::Receivers(engine::ReceiverTable<RankingManager>& on) {
    on("SwitchTab", &RankingManager::SwitchTab);
    on("SaveUserName", &RankingManager::SaveUserName);
    on("TouchBackButton", &RankingManager::TouchBackButton);
}

void RankingManager::Describe(engine::Wiring& wiring) const {
    wiring.Needs(indexOriginal, dragPanel, notice, uiInput, emptyNote, localFilter, worldFilter, starFilter,
                 yesterdayFilter, todayFilter, allFillter, periodSceneObject, selfRankSceneObject,
                 localSceneObject, selfRankLabel);
}

void RankingManager::OnCreate() {
    MainManager::AllSpriteTranslationJapanese();
}

void RankingManager::Start() {
    // An empty name matches no tab, so `Choose` keeps the initial board and period but still asks
    // for a load.
    SwitchTab("");
    // Has to follow `SwitchTab`, which may have raised the loading notice. Closing it leaves the
    // tabs usable during the first request.
    notice->Close();
    uiInput->SetText(SaveData::instance->data.userName);
}

void RankingManager::SwitchTab(const std::string& tabName) {
    if (!Choose(tabName))
        return;
    ShowTabs();
    if (board == Board::Local) {
        // An answer still on its way for another tab is dropped by `HasAnswer` from here on.
        operation = nullptr;
        CreateIndexList();
    } else {
        ClearIndexList();  // Should the request fail, the last tab's rows must not pass for this one's.
        LoadWebData();
    }
}

// Tells whether the list must be loaded. A tap on the tab already shown returns false and sends
// nothing.
bool RankingManager::Choose(const std::string& tabName) {
    static const std::map<std::string, Board> kBoards{
        {"Star", Board::Star}, {"World", Board::World}, {"Local", Board::Local}};
    static const std::map<std::string, Period> kPeriods{
        {"All", Period::All}, {"Today", Period::Today}, {"Yesterday", Period::Yesterday}};

    if (const auto tab = kBoards.find(tabName); tab != kBoards.end())
        return std::exchange(board, tab->second) != tab->second;
    // On the local board the first test fails, so the period is neither changed nor reloaded.
    if (const auto tab = kPeriods.find(tabName); tab != kPeriods.end())
        return board != Board::Local && std::exchange(period, tab->second) != tab->second;
    return true;
}

void RankingManager::ShowTabs() {
    const bool world = board == Board::World;
    starFilter->SetActive(board != Board::Star);
    worldFilter->SetActive(!world);
    localFilter->SetActive(board != Board::Local);
    yesterdayFilter->SetActive(!world || period != Period::Yesterday);
    todayFilter->SetActive(!world || period != Period::Today);
    allFillter->SetActive(!world || period != Period::All);

    periodSceneObject->SetActive(world);
    localSceneObject->SetActive(board == Board::Local);
    // Hidden until an answer for the star board brings the player's rank.
    selfRankSceneObject->SetActive(false);
}

void RankingManager::LoadWebData() {
    const auto success = engine::Bind(this, &RankingManager::LoadWebDataSuccess);
    const auto failure = engine::Bind(this, &RankingManager::LoadWebDataFailure);
    if (board == Board::Star) {
        operation = JsonManager::Create(URL::LoadStarRankingList(), success, failure,
                                        {Post::DeviceID, Global::deviceId, Post::CountryCode, Global::country,
                                         Post::SortType, kSortType});
    } else {
        // The enumerator's number is what the server receives, so reordering `Period` would change
        // the request.
        operation = JsonManager::Create(URL::LoadRankingList(), success, failure,
                                        {Post::DeviceID, Global::deviceId, Post::CountryCode, Global::country,
                                         Post::Period, static_cast<int>(period), Post::SortType, kSortType});
    }
    // A copy, because a request that fails at once gives up `operation` inside `Start`.
    if (const auto request = operation) {
        // Raised before `Start`, because a request that fails at once reports its error inside
        // that call, and this notice would then cover it.
        notice->ShowLoading();
        request->Start();
    }
}

// The screen's first request does not block the tabs, so it may end after the player has left its list.
bool RankingManager::HasAnswer() const {
    // Null means that the request was given up. `Connect` means that a newer one is still running,
    // so the call comes from one it replaced.
    return operation && operation->mode != JsonOperation::Mode::Connect;
}

void RankingManager::LoadWebDataSuccess() {
    if (!HasAnswer())
        return;
    const auto reply = operation->GetJson<RankList>();
    if (!reply) {
        // `operation` is still set at this point, as the failure handler would otherwise return at
        // its own `HasAnswer` check.
        LoadWebDataFailure();
        return;
    }
    rankList = *reply;
    if (board == Board::Star) {
        // A player without any stars is shown as out of range, whatever rank the server sent.
        selfRankLabel->SetText(OwnRankText(WorldManager::getStageStarsNumAll() > 0 ? rankList.selfRank : 0));
        selfRankSceneObject->SetActive(true);
    }
    operation = nullptr;
    CreateIndexList();
    notice->Close();
}

void RankingManager::LoadWebDataFailure() {
    if (!HasAnswer())
        return;
    // Cleared before `SwitchTab`, which may store a new request here.
    operation = nullptr;
    notice->ShowError();
    // Falls back to the star board. If that board itself failed, `Choose` sees no change and no
    // request follows, so failures cannot repeat without end.
    SwitchTab("Star");
}

void RankingManager::ClearIndexList() {
    for (const engine::Ref<RankingIndex>& index : std::exchange(indexList, {})) {
        index->object().SetActive(false);  // Until the end of the step it would still lengthen the list.
        index->object().Destroy();
    }
    // The note stays away while a request runs; `CreateIndexList` decides on it once the entries
    // are known.
    emptyNote->SetActive(false);
}

void RankingManager::CreateIndexList() {
    // The web tabs were cleared before their request, but the local tab relies on this call to
    // remove the old rows.
    ClearIndexList();
    if (board == Board::Local)
        rankList = LocalScores();

    const bool stars = board == Board::Star;
    for (int position = 0; position < std::ssize(rankList.rankList); ++position) {
        const RankList::Rank& entry = rankList.rankList[position];
        // Entries without points get no row, so a list made up of them alone counts as empty and
        // brings up the note.
        if (entry.point == 0)
            continue;
        RankingIndex& index = indexOriginal->CopyBelow(indexHeight * static_cast<float>(position));
        index.Fill(position, entry, stars ? "★" : "", stars ? "" : "pt");
        indexList.emplace_back(index);
    }
    emptyNote->SetActive(indexList.empty());
    // Comes last, since the panel's limits depend on the rows it holds.
    dragPanel->JumpTo(dragPanel->Limits().high);
}

void RankingManager::SaveUserName() {
    // The name must be in the save data before it is written out and the user's status is set up
    // again.
    SaveData::instance->data.userName = uiInput->Text();
    SaveData::instance->Save();
    MainManager::instance->InitUserStatus();
}

void RankingManager::TouchBackButton() {
    // The flag decides between the two screens from which the ranking can be left: the map or the
    // title.
    SceneManager2::instance->Load(MainManager::instance->stageSelectToRankingFlag ? "StageSelect000"
                                                                                  : "Title");
}
