/*
 * Builds the ranking screen around one RankingManager: BuildRanking puts it on the page, and the
 * helpers then add widgets and store references to them in its fields. Control comes back through
 * messages that name a manager method as a string, such as SwitchTab or SaveUserName, so a method
 * renamed there must be renamed here too. The period tabs, the player's own rank and the note on
 * local scores share one strip of the page, and all three start hidden.
 */
#include "scenes/ranking/ranking_parts.h"
#include "scenes/scenes.h"
#include "screens/ranking/ranking_manager.h"

namespace scenes {
namespace {

constexpr const char* kPage = "Ranking";
constexpr int kTabsInRow = 3;

// The rows of the page, from the top.
constexpr float kBoardsY = 286;
// Rows are placed by their centres. Tabs are 58 high, so the board tabs span 257 to 315 and this
// strip 197 to 255, which leaves 5 units above the list at 192.
constexpr float kSubheadY = 226;
constexpr float kListTop = 192;
constexpr float kListBottom = -262;
constexpr float kNameY = -296;

/// Returns its filter.
Node AddTab(const Tab& tab, const RankingManager& ranking, const Phrase& caption) {
    tab.AddText(caption, 22);
    // The object's name doubles as the argument of SwitchTab. Both rows of tabs send to that one
    // method, so a name must stay unique across them, and changing it changes what the manager
    // receives.
    tab.Sends(ranking, "SwitchTab", tab.object().name).Reports(kPage);
    return tab.Filter();
}

void AddBoardTabs(Node page, RankingManager& ranking) {
    const Node row = page.AddGroup("Tabs");
    const auto add = [&](const char* name, int index, const Phrase& caption) {
        return AddTab({row, name, index, kTabsInRow, kBoardsY}, ranking, caption);
    };
    ranking.starFilter = add("Star", 0, {.jp = "スター", .en = "Stars"});
    ranking.worldFilter = add("World", 1, {.jp = "ワールド", .en = "World"});
    ranking.localFilter = add("Local", 2, {.jp = "ローカル", .en = "Local"});
}

void AddPeriodTabs(Node page, RankingManager& ranking) {
    const Node row = page.AddGroup("Periods").Hidden();
    const auto add = [&](const char* name, int index, const Phrase& caption) {
        return AddTab({row, name, index, kTabsInRow, kSubheadY, Tone::Green}, ranking, caption);
    };
    ranking.periodSceneObject = row;
    ranking.todayFilter = add("Today", 0, {.jp = "今日", .en = "Today"});
    ranking.yesterdayFilter = add("Yesterday", 1, {.jp = "昨日", .en = "Yesterday"});
    ranking.allFillter = add("All", 2, {.jp = "全期間", .en = "All time"});
}

void AddSubheads(Node page, RankingManager& ranking) {
    ranking.selfRankLabel = AddOwnRank(page, kSubheadY);
    ranking.selfRankSceneObject = Node(ranking.selfRankLabel->object()).Hidden();

    const Node local = page.AddGroup("LocalNote", {0, kSubheadY}).Hidden();
    local.AddLabel("Text", Phrase{.jp = "この端末のエンドレスの記録", .en = "Endless scores on this device"},
                   {0, 0}, Ink(22).Within(Page::kWidth - 20));
    ranking.localSceneObject = local;
}

void AddRows(const Page& page, RankingManager& ranking) {
    const List list = page.AddList("List", kListTop, kListBottom);
    ranking.dragPanel = list.Scroller();
    ranking.indexOriginal = AddRankingRow(list, RankingManager::indexHeight);

    ranking.emptyNote = AddEmptyNote(list);
}

void AddNameField(Node page, RankingManager& ranking) {
    constexpr Vec2 kSize{324, 56};
    // The page's left edge, -210. The caption is centred at -164 with at most 80 units, so it ends
    // at -124; the field, 324 wide about x = 48, starts at -114.
    constexpr float kLeft = -Page::kWidth / 2;
    page.AddLabel("NameCaption", Phrase{.jp = "なまえ", .en = "Name"}, {kLeft + 46, kNameY},
                  Ink(22).Within(80));

    const Node field = page.AddSprite("NameField", "input", {-kLeft - kSize.x / 2, kNameY}, kSize).object();
    field.Add<engine::HitArea>(kSize);
    field.AddSprite("Quill", "quill", {kSize.x / 2 - 28, 0});

    auto& input = field.Add<engine::TextInput>();
    // The text starts 16 units inside the field's left edge and gets 252 of the 324 units, so it
    // ends 28 short of the quill's centre.
    input.label = field.AddLabel("Text", "", {16 - kSize.x / 2, 0}, Ink(24).Left().Within(kSize.x - 72));
    input.onSubmit = {ranking.object(), "SaveUserName"};
    ranking.uiInput = input;
}

}  // namespace

void BuildRanking() {
    const Page page(kPage, "bg_3", {.jp = "ランキング", .en = "Ranking"});
    auto& ranking = page.Add<RankingManager>();
    page.Back().Sends(ranking, "TouchBackButton");

    AddBoardTabs(page, ranking);
    AddPeriodTabs(page, ranking);
    AddSubheads(page, ranking);
    AddRows(page, ranking);
    AddNameField(page, ranking);
    ranking.notice = AddRequestNotice(page);
}

}  // namespace scenes
