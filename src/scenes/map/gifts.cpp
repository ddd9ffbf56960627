/*
 * Builds two windows of the map, the login bonus grid and the box of presents. For each, a
 * function creates the component that runs the window, and helpers lay out the parts and pass
 * handles to them back to it. One day cell, one sparkle and one present row are built, not one for
 * each item. Clicks reach the components as messages named by strings, so those names have to
 * match their receivers.
 */
#include "engine/tween/widget_tween.h"
#include "play/effects/breath_move.h"
#include "scenes/kit/dialog.h"
#include "scenes/kit/entrance.h"
#include "scenes/kit/flourish.h"
#include "scenes/kit/list.h"
#include "scenes/map/map_parts.h"
#include "screens/gift/gift_index.h"
#include "screens/gift/login_bonus.h"

namespace scenes::map {
namespace {

// AddDayCell places its cell by this pitch and AddLoginBonus passes it on as the offset, so the
// two change together.
constexpr Vec2 kCellPitch{98, 106};

// A third column at 49 with a pitch of 98 puts the first at -147 and the fourth at 147, so four
// columns are centred on the frame.
Node AddDayCell(Node frame) {
    // The grid is laid out around its third column.
    const Node cell = frame.AddGroup("BonusBase", {kCellPitch.x / 2, 4});
    cell.AddSprite("BonusFrame", "login_bonus_frame_1");
    cell.AddLabel("BonusDay", "", {0, 33}, Cream(17, palette::kVioletDark));
    // A speed of 4 swings one way in about pi / 4 = 0.79 seconds. It is a whole number for the
    // reason given at SwingSpeed.
    auto& breath = cell.AddSprite("BonusIcon", "life", {0, -12}, {54, 52}).object().Add<BreathMove>();
    breath.sclMoveRadius = {0.1f, 0.1f, 0};
    breath.sclMoveSpeed = {4, 4, 0};
    cell.AddSprite("BonusFilter", "login_bonus_filter");
    cell.AddSprite("BonusCheck", "check_mark", {16, -22}, {48, 48});
    return cell;
}

Node AddDaySparkle(Node frame) {
    const Node sparkle = frame.AddGroup("BonusParticle").Hidden();
    // Entrance replays the sound whenever the group is shown. It does not reach the sparks, which
    // sit on a child and were set looping by AddParticles.
    sparkle.Add<Entrance>().sound = sparkle.AddSound("Sound", "unlock");
    sparkle
        .AddParticles(
            "Sparks", {0, 0}, {"spark", palette::kGold, 0.8f},
            {.count = 14, .lifetime = 1.1f, .loops = true, .area = {80, 88}, .speed = 50, .startSize = 26})
        .depth = 1;
    return sparkle;
}

void AddBonusWindow(Node panel, LoginBonus& bonus) {
    const WindowFrame frame(panel, "Window", {452, 556});
    // Lowering the frame by 56 puts its top edge at 278 - 56 = 222, which leaves room for the logo
    // centred at 278 in the panel.
    frame.transform().MoveTo({0, -56});
    bonus.window = frame.Add<Window>();
    bonus.window->openCloseTime = 0.2f;
    bonus.continueLabel = frame.AddLabel("Continue", "", {0, 228}, Ink(26).Within(frame.InnerWidth()));
    bonus.totalLabel = frame.AddLabel("Total", "", {0, 191}, SoftInk(20).Within(frame.InnerWidth()));
    bonus.bonusBase = AddDayCell(frame);
    bonus.particle = AddDaySparkle(frame);

    const Button ok(frame, "OK", Tone::Green, {0, frame.Bottom() + 70}, {200, 68});
    ok.AddCaption("logo_21");
    ok.Breathes().Sends(bonus, "close");
}

GiftIndex& AddPresentRow(const List& list) {
    constexpr Vec2 kIcon{-142, 2};
    constexpr float kTextLeft = -98;
    constexpr float kTextWidth = 178;

    const Node row = list.AddRow("Present", GiftWinodw::indexHeight);
    auto& index = row.Add<GiftIndex>();
    // AddRow has already put the card's sprite on the row itself, so it is fetched here and not
    // added.
    index.background = row.object().Get<engine::Sprite>();
    index.icon = row.AddSprite("Icon", "gift_box", kIcon, {62, 62});
    // The right pivot lies at -142 + 36 = -106, just past the icon's right edge at -111, so a
    // longer count grows leftwards over the icon.
    index.getCountLabel = row.AddLabel("Count", "", kIcon + Vec2(36, -28), Cream(21).Right().Within(70));
    index.textLabel = row.AddLabel("Text", "", {kTextLeft, 13}, Ink(19).Left().Wrapped(kTextWidth, 54));
    const TextStyle time = SoftInk(14).Left().Within(kTextWidth);
    index.insertTimeLabel = row.AddLabel("Sent", "", {kTextLeft, -26}, time);
    // Both times use one place, so they would overlap if shown together.
    index.getTimeLabel = row.AddLabel("Taken", "", {kTextLeft, -26}, time);

    auto& flourish = row.Add<Flourish>();
    flourish.sound = row.AddSound("Sound", "purchase");
    flourish.sparkles = row.AddParticles("Sparkles", kIcon, {"spark", palette::kGold, 0.7f, "burst_ring"},
                                         {.count = 16, .speed = 260, .startSize = 28});

    // The text column ends at -98 + 178 = 80 and this button begins at 133 - 50 = 83, so only 3
    // units are left between them.
    const Button get(row, "Get", Tone::Green, {133, 0}, {100, 62});
    get.AddText("", 22);
    // One click goes to two receivers: the row's GiftIndex, and the Flourish that plays the
    // sparkles and the sound.
    index.getButton = get.Sends(index, "OnClick").Sends(flourish, "Play").Message();
    return index;
}

void AddPresentTabs(Node dialog, GiftWinodw& gifts) {
    constexpr Vec2 kSize{192, 60};
    // Tabs 192 wide, centred at -100 and 100, leave a gap of 8 in the middle.
    constexpr Vec2 kRightPlace{100, 228};
    const Button gift(dialog, "GiftTab", Tone::Blue, {-kRightPlace.x, kRightPlace.y}, kSize);
    const Button record(dialog, "RecordTab", Tone::Blue, kRightPlace, kSize);
    // The lights go in before the captions, since among children of equal depth a later one is
    // drawn on top.
    gifts.giftTabLight = gift.Face().AddSprite("Light", "button_gold", {0, 0}, kSize).object();
    gifts.recordTabLight = record.Face().AddSprite("Light", "button_gold", {0, 0}, kSize).object();
    gifts.giftTabLabel = gift.Sends(gifts, "GetList").AddText("", 23);
    gifts.recordTabLabel = record.Sends(gifts, "GetHistory").AddText("", 23);
}

void AddPresentsButton(Node ui, const Dialog& dialog, GiftWinodw& gifts) {
    const Button button(ui.AddPanel("GiftHud", kButtons), "Presents", {192, 268}, {80, 80});
    AddRays(button.Face(), {0, 0}, 112, palette::kGoldLight);
    Node(button.Face().AddSprite("Box", "gift_box").object()).Breathe(0.06f);
    gifts.newLabel = button.Face().AddLabel("New", "NEW", {0, -34}, Cream(19, palette::kRedShade));
    // The button starts hidden, and GiftWinodw holds the handle by which it can be shown.
    gifts.openButton = button.Opens(dialog).Sends(gifts, "ClickOpenButton").Reports(kPage).Hidden();
}

}  // namespace

void AddLoginBonus(Node ui, const StageSelectManager& manager) {
    using enum LoginBonus::Items;
    const Node holder = ui.AddPanel("Bonus", kBonus);
    const Node filter = holder.AddDimmer("Filter").Hidden();
    // This fade ends at 0.85, so the screen gets darker than behind a dialog, whose fade ends at
    // the dimmer's own 0.68.
    filter.Add<engine::AlphaTween>(0.0f, 0.85f, 0.3f);
    filter.Add<Entrance>().sound = filter.AddSound("Sound", "login_bonus");

    const Node panel = holder.AddGroup("LoginBonus");
    auto& bonus = panel.Add<LoginBonus>();
    bonus.Filter = filter;
    bonus.animeFilter = manager.animeFilter;
    bonus.items = {Heart, Heart,   Continue, Diamond,  Heart,   Continue,
                   Heart, Diamond, Continue, Continue, Diamond, Diamond};
    // The twelve items above, over 3 rows, make the four columns that AddDayCell centres its cell
    // for.
    bonus.bonusTotalY = 3;
    bonus.offsetPos = {kCellPitch, 0};
    AddBonusWindow(panel, bonus);
    bonus.loginBonusLogo = panel.AddSprite("Logo", CaptionSprite("login_bonus_logo"), {0, 278});
}

void AddPresents(Node ui) {
    const Dialog dialog(ui, "GiftWindow", {452, 620});
    dialog.AddTitle({.jp = "プレゼントボックス", .en = "Presents"});
    dialog.AddCloseButton().Closes(dialog);

    // It asks for the list while its window is still shut, to know whether to show the button.
    auto& gifts = dialog.Window().object().Add<GiftWinodw>();
    // Closing sends the same message as the gift tab, so the list is asked for again even if the
    // record tab was the last one used.
    dialog.WhenClosed(gifts.object(), "GetList");
    AddPresentTabs(dialog, gifts);
    AddPresentsButton(ui, dialog, gifts);

    // The list spans -273 to 189, which keeps it 9 below the tabs, whose lower edge is at 228 - 30
    // = 198.
    const List list(dialog, "List", {0, -42}, {404, 462});
    gifts.draggablePanel = list.Scroller();
    gifts.indexOriginal = AddPresentRow(list);
    // The label hangs on the list and not on its rows, so it neither scrolls nor is clipped with
    // them.
    gifts.emptyLabel = list.AddLabel("Empty", Phrase{.jp = "まだ何もありません", .en = "Nothing here yet"},
                                     {0, 0}, Ink(24).Within(list.RowWidth()));
}

}  // namespace scenes::map
