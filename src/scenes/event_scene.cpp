/*
 * Lays out the event page: a row of three tabs above one content area, which the information, the
 * ranking and the rewards share. A tap on a tab sends its name to the EventRankingManager, which
 * holds references to the captions, filters, lists and labels made here. The three lists are built
 * hidden, and the ranking and the rewards each get one row as a template.
 */
#include <tuple>
#include <utility>

#include "scenes/ranking/ranking_parts.h"
#include "scenes/scenes.h"
#include "screens/event/event_ranking_manager.h"

namespace scenes {
namespace {

constexpr float kTabRow = Page::kTop - Tab::kHeight / 2;
constexpr float kContentTop = Page::kTop - Tab::kHeight - 6;

void AddTabs(const Page& page, EventRankingManager& manager) {
    constexpr int kTabs = 3;
    const Node tabs = page.AddGroup("Tabs");
    // The name is also the parameter of "SwitchTab", so it must stay one that the manager knows.
    // The caption and the filter come back as a pair, for std::tie to store in two of the
    // manager's members.
    const auto add = [&](const char* name, int index, const char* caption) {
        const Tab tab(tabs, name, index, kTabs, kTabRow);
        tab.Sends(manager, "SwitchTab", name);
        return std::pair(&tab.AddCaption(caption), tab.Filter());
    };
    std::tie(manager.howToSprite, manager.howToFilter) = add("HowTo", 0, "ev_how");
    std::tie(manager.rankSprite, manager.starFilter) = add("Star", 1, "ev_rank");
    std::tie(manager.giftSprite, manager.giftFilter) = add("Gift", 2, "ev_gift");
}

/// The server's text can be of any length, so it scrolls.
void AddInformation(const Page& page, EventRankingManager& manager) {
    // Half the list's height, which is its top edge as seen from its middle. If the content ran
    // from 300 down to -400, this would be 350, with the picture centred at 242 and the text
    // starting at 136.
    constexpr float kTop = (kContentTop - Page::kBottom) / 2;
    const List list = page.AddList("Information", kContentTop);
    list.Rows().AddSprite("Picture", "event_picture", {0, kTop - 108});

    const float width = list.RowWidth() - 28;
    engine::Label& text =
        list.Rows().AddLabel("Text", "", {-width / 2, kTop - 214}, Ink(21).Wrapped(width, 0));
    text.pivot = engine::Pivot::TopLeft;
    manager.informationLabel = text;
    manager.informationWindow = list.Hidden();
}

void AddRanking(const Page& page, EventRankingManager& manager) {
    const List list = page.AddList("Ranking", kContentTop - 44);
    // The position on the page is turned into one within the list. With a content top of 300 and a
    // list at -50, 280 becomes 330, which lies in the strip of 44 left free above the list.
    manager.selfRankLabel = AddOwnRank(list, kContentTop - 20 - list.transform().Position().y);
    manager.indexOriginal = AddRankingRow(list, EventRankingManager::indexHeight);
    manager.emptyNote = AddEmptyNote(list);
    manager.rankingListSceneObject = list.Hidden();
}

void AddRewards(const Page& page, EventRankingManager& manager) {
    const List list = page.AddList("Rewards", kContentTop);
    const Node row = list.AddRow("Row", EventRankingManager::rewardIndexHeight);
    // The slot's centre is 54 in from the row's left edge and its picture is 84 wide, so it covers
    // 12 to 96. The text starts at 106.
    const Vec2 slot(54 - list.RowWidth() / 2, 1);
    const float textLeft = slot.x + 52;
    row.AddSprite("Slot", "item_slot", slot, {84, 84});

    auto& index = row.Add<RewardIndex>();
    index.icon = row.AddSprite("Icon", "frame_9_2", slot, {54, 54});
    index.getRankLabel =
        row.AddLabel("Band", "", {textLeft, 19}, Ink(25).Colored(palette::kVioletDark).Left().Within(270));
    index.itemNameLabel = row.AddLabel("Name", "", {textLeft, -17}, Ink(21).Left().Within(196));
    row.AddLabel("Times", "x", {122, -18}, SoftInk(21));
    index.getCountLabel = row.AddLabel("Count", "", {132, -16}, Ink(28).Left().Within(52));

    manager.rewardIndexOriginal = index;
    manager.rewardWindow = list.Hidden();
}

}  // namespace

void BuildEvent() {
    const Page page("Event", "bg_8", {.jp = "イベント", .en = "Event"});
    auto& manager = page.Add<EventRankingManager>();
    page.Back().Sends(manager, "TouchBackButton");

    AddTabs(page, manager);
    AddInformation(page, manager);
    AddRanking(page, manager);
    AddRewards(page, manager);
    manager.notice = AddRequestNotice(page);
}

}  // namespace scenes
