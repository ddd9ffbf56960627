/*
 * Supplies the common parts of the ranking pages: the page with its frame and header, lists, tabs,
 * rows and notices. A Page is itself the screen's node and builds its furniture while it is
 * constructed. The helpers create widgets empty or hidden and collect their pointers in
 * RankingIndex and RequestNotice, or return them, so that other code can fill and show them.
 */
#include "scenes/ranking/ranking_parts.h"

#include "core/scene/android_back_button_custom.h"
#include "scenes/kit/window_frame.h"

namespace scenes {
namespace {

constexpr int kNoticeOrder = 10;
// One above the notice, so the header with its back button stays on top of the notice's touch
// filter and can still be used while a request is shown.
constexpr int kHeaderOrder = kNoticeOrder + 1;
constexpr float kFrameMargin = 24;

/// Returns the back button.
Button Furnish(Node page, std::string_view background, const Phrase& heading) {
    page.AddSprite("Background", background);
    // The area that must stay free for content. The sheet is 48 larger both ways, which pushes its
    // frame 24 units outside on every side, and it is centred between kTop and kBottom.
    const Vec2 clear(Page::kWidth, Page::kTop - Page::kBottom);
    WindowFrame(page, "Sheet", clear + 2 * kFrameMargin)
        .transform()
        .MoveTo(Vec2(0, (Page::kTop + Page::kBottom) / 2));

    const Node header = page.AddPanel("Header", kHeaderOrder);
    header.transform().MoveTo(Vec2(0, 382));
    header.AddSprite("Ribbon", "window_title", {0, -4}, {304, 0});
    header.AddLabel("Title", heading, {0, 0}, Cream(26, palette::kVioletDark).Within(208));
    return Button::Round(header, "Back", Tone::Blue, "icon_back", {-196, 0});
}

float TabPitch(int count) {
    return Page::kWidth / static_cast<float>(count);
}

}  // namespace

Page::Page(std::string name, std::string_view background, const Phrase& heading)
    : Node(Screen()), back(Furnish(*this, background, heading).Reports(name)) {
    // The name is moved only here, after the initialiser of `back` has read it. The base node is
    // set up before that member, so Furnish can already add to the page.
    ReportsView(std::move(name));
    Add<AndroidBackButtonCustom>();
}

// Takes edges and turns them into a centre and a size, so top must be the larger. From 200 to -300
// gives a centre at -50 and a height of 500.
List Page::AddList(std::string name, float top, float bottom) const {
    return {*this, std::move(name), {0, (top + bottom) / 2}, {kWidth, top - bottom}};
}

// Index counts from 0 at the left, and count must be at least 1. With three tabs the centres lie
// at -1/3, 0 and 1/3 of the page's width. Each tab is 2 units narrower than its share, which
// leaves a thin gap.
Tab::Tab(Node parent, std::string name, int index, int count, float y, Tone tone)
    : Button(parent, std::move(name), tone,
             {TabPitch(count) * (static_cast<float>(index) + 0.5f) - Page::kWidth / 2, y},
             {TabPitch(count) - 2, kHeight}) {
    // The button's own picture, darkened, has just the right outline.
    auto& filter = Face().AddSprite("Filter", Face().object().Get<engine::Sprite>()->Name(), {0, 0}, Size());
    filter.color = palette::kNight.WithAlpha(0.62f);
}

// Adds a hidden row whose parts are placed from its two edges, so it adapts to the list's width.
// The right edge is drawn in by 14.
RankingIndex& AddRankingRow(const List& list, float pitch) {
    const Node row = list.AddRow("Row", pitch).Hidden();
    const float left = -list.RowWidth() / 2;
    const float right = list.RowWidth() / 2 - 14;

    auto& index = row.Add<RankingIndex>();
    index.medal = row.AddSprite("Medal", "medal_plain", {left + 42, 1});
    index.rank = row.AddLabel("Rank", "", {left + 42, 4}, Ink(19).Within(44));
    // The name may run as far as `right`. In a row of 400 it starts at -116, may be 302 wide and
    // so ends at 186.
    index.playerName = row.AddLabel("Name", "", {left + 84, 17}, Ink(23).Left().Within(right - left - 84));
    index.countrySprite =
        row.AddGroup("Flag", {left + 100, -16}).Add<engine::Sprite>("", RankingIndex::Flags());
    index.country = row.AddLabel("Country", "", {left + 122, -8}, SoftInk(13).Left().Within(40));
    index.date = row.AddLabel("Date", "", {left + 122, -23}, SoftInk(13).Left().Within(140));
    index.point =
        row.AddLabel("Point", "", {right, -16}, Ink(24).Colored(palette::kVioletDark).Right().Within(112));
    return index;
}

Node AddEmptyNote(const List& list) {
    const Node empty = list.AddGroup("Empty").Hidden();
    empty.AddSprite("Apprentice", "apprentice", {0, 50});
    empty.AddLabel("Text", Phrase{.jp = "まだ記録がありません", .en = "No records yet"}, {0, -50},
                   Ink(24).Within(list.RowWidth()));
    return empty;
}

// The text is held to half the width less 50 on either side, and the stars stand at half the width
// less 30, so a long line still keeps 20 units from their centres. The stars are the label's
// children and move or hide with it.
engine::Label& AddOwnRank(Node parent, float y) {
    engine::Label& line = parent.AddLabel("OwnRank", "", {0, y}, Ink(24).Within(Page::kWidth - 100));
    line.colorCodes = true;
    for (const float side : {-1.0f, 1.0f})
        Node(line.object()).AddSprite("Star", "star_1", {side * (Page::kWidth / 2 - 30), 0});
    return line;
}

// The component is on the holder, while the window inside starts hidden. The touch filter is part
// of that window, so it blocks the page only while the message is shown.
RequestNotice& AddRequestNotice(Node page) {
    const Node holder = page.AddPanel("Notice", kNoticeOrder);
    const Node window = WindowFrame(holder, "Window", {340, 180}).Hidden();

    auto& notice = holder.Add<RequestNotice>();
    notice.messageWindow = window;
    notice.messageText = window.AddLabel("Text", "", {0, 0}, Ink(28).Within(260));
    notice.touchFillter = window.AddBlocker("Filter");
    return notice;
}

}  // namespace scenes
