/*
 * Runs the event screen's tabs, each of which goes from SwitchTab through Choose, which changes
 * the highlighting, to Ask, which sends the request. Ask hands a readable reply to one of the
 * LoadWebData methods, and they fill and show the tab's content. The static `eventId` ties the
 * tabs together: CheckEvent or the first tab's reply sets it, and the ranking and rewards refuse
 * to ask while it is negative. List rows are copies of a row in the scene, and are destroyed
 * before new ones are made.
 */
#include "screens/event/event_ranking_manager.h"

#include <fmt/format.h>

#include <algorithm>
#include <utility>

#include "core/global.h"
#include "core/language.h"
#include "core/main_manager.h"
#include "core/scene/scene_manager2.h"
#include "engine/scene/wiring.h"
#include "engine/widgets/text_layout.h"
#include "screens/ranking/own_rank.h"

namespace {

/// The server's `type_id` for the ranking by stars.
constexpr int kStarRanking = 4;

// A missing text drops its heading too, and leaves only the blank lines.
std::string Section(std::string_view heading, const std::optional<std::string>& text) {
    return text ? fmt::format("◆{}:\n{}\n\n", heading, *text) : "\n\n";
}

// The period shown is the one in which the event can be played, not the wider `eventStartDatetime`
// pair.
std::string InformationText(const EventRankingManager::EventInformation::EventInfoDto& event) {
    const std::string period = fmt::format("{} ～ {}\n\n", event.ttlStartDatetime, event.ttlEndDatetime);
    if (IsTextJapanese()) {
        return engine::OneLine(event.eventName) + "\n\n◆イベント期間:\n" + period +
               Section("説明", event.description01) + Section("ルール", event.description02) +
               Section("注意事項", event.description03);
    }
    return engine::OneLine(event.eventNameEn) + "\n\nEvent period:\n" + period +
           Section("Information", event.description01En) + Section("Rule", event.description02En) +
           Section("Notes", event.description03En);
}

void DestroyRows(std::vector<engine::Ref<engine::Object>>& rows) {
    // The exchange empties the list before the loop, so it holds no row that is being destroyed
    // and can be filled again at once.
    for (const auto& row : std::exchange(rows, {})) {
        row->SetActive(false);
        row->Destroy();
    }
}

}  // namespace

void EventRankingManager::Receivers(engine::ReceiverTable<EventRankingManager>& on) {
    on("SwitchTab", &EventRankingManager::SwitchTab);
    on("TouchBackButton", &EventRankingManager::TouchBackButton);
}

void EventRankingManager::Describe(engine::Wiring& wiring) const {
    wiring.Needs(howToSprite, rankSprite, giftSprite, howToFilter, starFilter, giftFilter, informationWindow,
                 rankingListSceneObject, rewardWindow, informationLabel, selfRankLabel, indexOriginal,
                 emptyNote, rewardIndexOriginal, notice);
}

void EventRankingManager::CheckEvent() {
    const auto request = JsonManager::Create(URL::LoadCurrentEvent(), {Post::DeviceID, Global::deviceId});
    if (!request)
        return;
    // Holds the request by reference, since the callback belongs to that request: a shared pointer
    // to it here would make it own itself.
    const auto finish = [&finished = *request] {
        const auto reply = finished.GetJson<EventInformation>();
        // An unreadable reply and one without an event both put back -1, even if an earlier call
        // had found an event.
        eventId = reply && reply->EventInfoBean ? reply->EventInfoBean->eventId : -1;
    };
    request->AddSuccess(finish);
    request->AddFailure([] { eventId = -1; });
    request->Start();
}

void EventRankingManager::Start() {
    MainManager::AllSpriteTranslationJapanese();
    const bool japanese = IsTextJapanese();
    howToSprite->SetName(japanese ? "ev_how_jp" : "ev_how");
    rankSprite->SetName(japanese ? "ev_rank_jp" : "ev_rank");
    giftSprite->SetName(japanese ? "ev_gift_jp" : "ev_gift");
    // This row is only the pattern that LoadWebDataRewardSuccess clones, so it must not show
    // itself.
    rewardIndexOriginal->object().SetActive(false);
    // `tabMode` is still Max here, so Choose sees a change and the first request goes out.
    SwitchTab("HowTo");
    // Must follow SwitchTab, whose Ask has just put up the loading notice. Closing it leaves the
    // tabs free while the first request runs.
    notice->Close();
}

// Choose is called only for the name that matches, and an unknown name changes nothing. Tapping
// the chosen tab again sends no request.
void EventRankingManager::SwitchTab(const std::string& tabName) {
    if (tabName == "HowTo" && Choose(TabMode::HowTo)) {
        Ask(URL::LoadCurrentEvent(), {Post::DeviceID, Global::deviceId},
            &EventRankingManager::LoadWebDataInformationSuccess);
    } else if (tabName == "Star" && Choose(TabMode::Star)) {
        AskRanking();
    } else if (tabName == "Gift" && Choose(TabMode::Gift)) {
        AskRewards();
    }
}

bool EventRankingManager::Choose(TabMode tab) {
    // Stores the new tab and compares the old one in a single step, so `tabMode` is already right
    // when Ask copies it.
    if (std::exchange(tabMode, tab) == tab)
        return false;
    // For Star, the star filter goes off, the other two go on, and their contents are hidden. The
    // star content itself is not shown here: its reply handler does that, once there is something
    // to show.
    const auto show = [tab](TabMode mode, engine::Object& filter, engine::Object& content) {
        filter.SetActive(mode != tab);
        if (mode != tab)
            content.SetActive(false);
    };
    show(TabMode::HowTo, *howToFilter, *informationWindow);
    show(TabMode::Star, *starFilter, *rankingListSceneObject);
    show(TabMode::Gift, *giftFilter, *rewardWindow);
    return true;
}

// `take` names the reply type, so each caller picks its parser just by passing its handler. Both
// outcomes end in the same `finish`, where a null reply stands for a failed request or unreadable
// JSON.
template <class Reply>
void EventRankingManager::Ask(std::string url, const FormPairs& form,
                              void (EventRankingManager::*take)(const Reply&)) {
    const auto request = JsonManager::Create(std::move(url), form);
    if (!request)
        return notice->ShowError();

    // The Ref turns null when the screen is gone before the answer, and `tab` is the tab at the
    // time of asking, not at the time of the reply.
    const auto finish = [self = engine::Ref(this), tab = tabMode, take](const std::shared_ptr<Reply>& reply) {
        if (!self)
            return;
        // Comes before the tab check on purpose: the information reply brings `eventId`, which the
        // other tabs need even if the player has moved on.
        if (reply)
            (self.Get()->*take)(*reply);
        // The first request blocks nothing, so by its end the notice can be another tab's.
        if (self->tabMode != tab)
            return;
        if (reply)
            self->notice->Close();
        else
            self->notice->ShowError();
    };
    request->AddSuccess([finish, &finished = *request] { finish(finished.template GetJson<Reply>()); });
    request->AddFailure([finish] { finish(nullptr); });
    // Goes up before Start, so that a request that ends at once replaces this notice and is not
    // covered by it.
    notice->ShowLoading();
    request->Start();
}

void EventRankingManager::AskRanking() {
    if (eventId < 0)
        return notice->ShowError();
    Ask(URL::LoadEventUserRank(),
        {Post::DeviceID, Global::deviceId, Post::EventId, eventId, Post::TypeId, kStarRanking},
        &EventRankingManager::LoadWebDataSuccess);
}

void EventRankingManager::AskRewards() {
    if (eventId < 0)
        return notice->ShowError();
    // The reply handler appends, and places each row by the list's size, so rows left from an
    // earlier visit would push the new ones down.
    DestroyRows(rewardIndexList);
    Ask(URL::LoadEventRewards(), {Post::DeviceID, Global::deviceId, Post::EventId, eventId},
        &EventRankingManager::LoadWebDataRewardSuccess);
}

void EventRankingManager::LoadWebDataInformationSuccess(const EventInformation& reply) {
    // The id is stored before it is judged, so an id of 0 or less also replaces an older one. A
    // reply without an event leaves the old id and text alone.
    if (reply.EventInfoBean)
        eventId = reply.EventInfoBean->eventId;
    if (!reply.EventInfoBean || eventId <= 0)
        return;
    informationLabel->SetText(InformationText(*reply.EventInfoBean));
    // The reply may come after a switch to another tab, where this window has to stay hidden.
    informationWindow->SetActive(tabMode == TabMode::HowTo);
}

void EventRankingManager::LoadWebDataSuccess(const RankList& reply) {
    selfRankLabel->SetText(OwnRankText(reply.SelfUserRankDto.userRank));
    rankingListSceneObject->SetActive(true);

    // Old rows go only now that a reply is here, so a failed request leaves the previous ranking's
    // rows in place.
    DestroyRows(indexList);
    const auto& entries = reply.EventUserRankDtoList;
    for (int position = 0; position < std::min<int64_t>(rankMax, std::ssize(entries)); ++position) {
        const auto& entry = entries[static_cast<size_t>(position)];
        // Players without stars get no row, but still use up their position, so the rows after
        // them keep the place they have in the reply.
        if (entry.userValue == 0)
            continue;
        // With a height of 90, position 0 is asked for at 0 and position 2 at 180.
        RankingIndex& row = indexOriginal->CopyBelow(indexHeight * static_cast<float>(position));
        row.Fill(position,
                 {.point = entry.userValue, .userName = entry.userName, .countryCode = entry.countryCode},
                 "★");
        indexList.emplace_back(row.object());
    }
    // Also shown when the reply has entries but all of them have 0 stars.
    emptyNote->SetActive(indexList.empty());
}

void EventRankingManager::LoadWebDataRewardSuccess(const EventReward& reply) {
    for (const auto& band : reply.EventRewardBeanList) {
        engine::Object& row = rewardIndexOriginal->object().Clone();
        // Uses the size before this row is added: the drops are 0, 105, 210 and so on.
        const float drop = rewardIndexHeight * static_cast<float>(rewardIndexList.size());
        row.transform().SetPosition(row.transform().Position() - engine::Vec3(0, drop, 0));
        // The original was switched off in Start, so its clone has to be switched on.
        row.SetActive(true);
        row.Get<RewardIndex>()->Fill(band);
        rewardIndexList.emplace_back(row);
    }
    rewardWindow->SetActive(true);
}

void EventRankingManager::TouchBackButton() {
    SceneManager2::instance->Load("StageSelect000");
}
