/*
 * Builds the records screen: one scrolling list holds two pages, records and trophies, with a tab
 * above for each. The helpers fill in RecordManager with the tab filters, the page objects, a
 * template row per page and the height of a row. A tab sends its name to SwitchTab, so the names
 * given in BuildRecord are what the manager receives.
 */
#include "engine/tween/widget_tween.h"
#include "scenes/ranking/ranking_parts.h"
#include "scenes/scenes.h"
#include "screens/record/record_manager.h"

namespace scenes {
namespace {

constexpr float kRecordPitch = 96;
constexpr float kTrophyPitch = 88;

/// A page of the list, with the template of its rows.
Node AddPage(const List& list, std::string name, float pitch, engine::Ref<engine::Object>& page) {
    // The page argument is the caller's field in the manager. It is set first, because the new row
    // is then moved under it; the template thus belongs to its page and not to the list at large.
    page = list.Rows().AddGroup(std::move(name));
    const Node row = list.AddRow("Row", pitch);
    row.object().SetParent(page.Get());
    return row;
}

void AddRecordPage(const List& list, RecordManager& records) {
    const Node row = AddPage(list, "Records", kRecordPitch, records.recordWindow);
    // The same constant spaces the template and tells the manager the pitch, so the two cannot
    // drift apart.
    records.recordIndexHeight = kRecordPitch;
    records.recordIndexOriginal = row.Add<RecordIndex>();
    records.recordIndexOriginal->titleText =
        row.AddLabel("Title", "", {-176, 3}, SoftInk(24).Left().Within(150));
    records.recordIndexOriginal->valueText = row.AddLabel("Value", "", {176, 3}, Ink(32).Right().Within(190));

    // Three rows leave room for the apprentice between two cups.
    const Node picture = Node(*records.recordWindow).AddGroup("Picture", {0, -150});
    auto& rays = picture.AddSprite("Rays", "rays", {0, 0}, {270, 270});
    rays.color = palette::kParchmentLight;
    // 0 and -360 degrees look the same, so the loop restarts without a visible jump.
    rays.object().Add<engine::AngleTween>(0.0f, -360.0f, 40.0f).style = engine::WidgetTween::Style::Loop;
    Node(picture.AddSprite("Apprentice", "apprentice", {-8, 10}, {148, 175}).object()).Breathe(0.02f);
    picture.AddSprite("Silver", "trophy_silver", {-122, -44}, {80, 80});
    picture.AddSprite("Gold", "trophy_gold", {122, -40}, {88, 88});
}

void AddTrophyPage(const List& list, RecordManager& records) {
    const Node row = AddPage(list, "Trophies", kTrophyPitch, records.trophyWindow);
    records.trophyIndexHeight = kTrophyPitch;
    records.trophyIndexOriginal = row.Add<TrophyIndex>();
    records.trophyIndexOriginal->trophy = row.AddSprite("Cup", "trophy_bronze", {-146, 3});
    records.trophyIndexOriginal->titleText = row.AddLabel("Title", "", {-96, 3}, Ink(26).Left().Within(270));
}

Node AddTab(const Page& page, const RecordManager& records, const std::string& name, int index,
            const Phrase& caption) {
    // The centre is half a tab below the top: 318 - 29 = 289, so a tab spans 260 to 318.
    const Tab tab(page, name, index, 2, Page::kTop - Tab::kHeight / 2);
    tab.AddText(caption, 24);
    tab.Sends(records, "SwitchTab", name);
    return tab.Filter();
}

}  // namespace

void BuildRecord() {
    const Page page("Record", "bg_3", {.jp = "きろく", .en = "Records"});
    page.Back().Loads("Title");
    auto& records = page.Add<RecordManager>();
    records.recordTabFilter = AddTab(page, records, "Record", 0, {.jp = "きろく", .en = "Record"});
    records.trophyTabFilter = AddTab(page, records, "Trophy", 1, {.jp = "トロフィー", .en = "Trophies"});

    // Starts 10 units below the tabs, at 250, and runs down to the page's default bottom.
    const List list = page.AddList("List", Page::kTop - Tab::kHeight - 10);
    records.draggableCamera = list.Scroller();
    AddRecordPage(list, records);
    AddTrophyPage(list, records);
}

}  // namespace scenes
