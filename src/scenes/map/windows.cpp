/*
 * Builds the ready window, shown before a stage, and the window for a newly unlocked item. The
 * ready window stacks a card, a sliding strip of items and the Start button, and hands its
 * changing parts to the manager. An item button carries two roles at once: its press goes to the
 * manager, and a BuyDiamondButton on the same node links it to the shops' purchase window.
 * AddReadyWindow returns Start so that the purse can aim its heart at it.
 */
#include <array>
#include <utility>

#include "play/field/bubble_manager.h"
#include "scenes/ads.h"
#include "scenes/kit/dialog.h"
#include "scenes/map/map_parts.h"

namespace scenes::map {
namespace {

using Item = BubbleManager::Item;
using ItemType = BuyDiamondButton::ItemType;

/// The unlock message opens together with the ready window, and covers it exactly.
constexpr Vec2 kWindowSize{452, 540};
constexpr Vec2 kCardSize{390, 150};
// The goal and the treasure use the same place and size, so only one of the two cards should be
// visible at a time. The treasure starts hidden.
constexpr Vec2 kCardPlace{0, 144};

// One item under two enums: `item` is what the manager is told on a press, `type` is what the
// purchase window sells. The two must name the same thing in each row.
struct Offer {
    const char* name;
    Item item;
    ItemType type;
    const char* sprite;
};

constexpr std::array<Offer, 4> kOffers{{
    {"AllColorBubble", Item::AllColor, ItemType::AllColorBubble, "block_19_1"},
    {"BombBubble", Item::Bomb, ItemType::BombBubble, "block_18_1"},
    {"SameColorBubble", Item::SameColor, ItemType::SameColorBubble, "block_22_1"},
    {"Reflection", Item::Reflection, ItemType::Reflection, "reflect"},
}};

Node AddGoal(Node dialog) {
    const Node goal = dialog.AddGroup("Goal", kCardPlace);
    goal.AddSprite("Card", "row", {0, 0}, kCardSize);
    AddRays(goal, {-116, 2}, 140, palette::kGold);
    goal.AddSprite("Bubble", "title_bubble_2", {-116, 2}, {84, 84});
    goal.AddSprite("Manual", "mage_manual", {-116, 2}, {88, 88});
    goal.AddLabel("Text", Phrase{.jp = "魔導書をすべて\n取りもどそう！", .en = "Free every\nmage manual!"},
                  {62, 2}, Ink(27).Wrapped(226, 110));
    return goal;
}

void AddTreasure(Node dialog, StageSelectManager& manager) {
    const Node treasure = dialog.AddGroup("Treasure", kCardPlace).Hidden();
    treasure.AddSprite("Card", "row_highlight", {0, 0}, kCardSize);
    treasure.AddLabel("Text", Phrase{.jp = "クリア報酬", .en = "Clear reward"}, {62, 2}, Ink(27).Within(226));

    const Node prize = treasure.AddGroup("Prize", {-116, 0});
    manager.treasureWindow = treasure;
    manager.treasureSprite = prize.AddSprite("Chest", "frame_6_5", {0, 0}, {76, 76});
    // Chest, item and count are separate handles, so each can be changed or hidden without the
    // others. The pictures and the "x1" are starting values.
    manager.treasureItem = prize.AddSprite("Item", "ball", {-19, -34}, {48, 48}).object();
    manager.treasureNum = prize.AddLabel("Count", "x1", {6, -35}, Ink(26).Left()).object();
}

void AddItem(Node strip, const Offer& offer, float x, const StageSelectManager& manager, const Shops& shops) {
    constexpr Vec2 kSlot{0, 12};
    const Button entry(strip, offer.name, {x, 0}, {100, 128});
    entry.Face().AddSprite("Slot", "item_slot", kSlot, {100, 100});
    // No pointer to the sprite, lock, check mark or title is passed on here, so take care when
    // renaming them: a search by name would no longer find them.
    entry.AddSprite("Sprite", offer.sprite, kSlot, {64, 64});
    entry.AddSprite("Lock", "lock", kSlot);
    entry.AddSprite("Check", "check_mark", kSlot + Vec2(28, 28), {44, 44});
    entry.AddLabel("Title", "", {0, -51}, Ink(22).Within(96));
    // The message's argument is text, so the enum travels as its number in decimal. Reordering
    // BubbleManager::Item changes what is sent, and the receiver has to read it by the same enum.
    entry.Sends(manager, "UseItem", std::to_string(static_cast<int>(offer.item)));

    auto& buy = entry.Add<BuyDiamondButton>();
    buy.itemType = offer.type;
    buy.buyDiamondWindow = shops.buyDiamondWindow;
    buy.onClickFlag = false;
}

/// The items are 100 units wider than the well that they slide in, and the last one peeps out.
void AddItemStrip(Node dialog, StageSelectManager& manager, const Shops& shops) {
    constexpr Vec2 kView{390, 146};
    // The items' centres fall at -121, -7, 107 and 221. With a width of 100 the first begins at
    // -171, which is 24 inside the view's edge at -195, and the last begins at 171, so 24 units of
    // it show before any scrolling.
    constexpr float kFirst = -121;
    constexpr float kPitch = 114;

    dialog.AddLabel("Hint", Phrase{.jp = "アイテムをえらんでね", .en = "Choose your items"}, {0, 42},
                    SoftInk(22));
    const Node well = dialog.AddGroup("Panel", {0, -54});
    well.Add<engine::Sprite>("inset").size = kView + Vec2(8, 0);

    const Node strip = well.AddPanel("DragPanel", 1);
    // The clip cuts the items off at the view's edges. Without it the fourth would reach x = 271,
    // past the window's own edge at 226.
    strip.object().Get<engine::Panel>()->clip = engine::Rect::Around({0, 0}, kView);
    auto& scroller = strip.Add<engine::ScrollPanel>();
    scroller.axis = engine::Scroller::Axis::Horizontal;
    // The same 24 units as before the first item. Items of 442 with padding at both ends make 490,
    // against a view of 390.
    scroller.padding = 24;
    // The drag area sits on the well, which stays still, and not on the strip. It covers the gaps
    // between the items too.
    well.Add<engine::HitArea>(kView).scroller = scroller;
    manager.uiDraggablePanel = scroller;

    float x = kFirst;
    // std::exchange passes on the current x and leaves the next one, 114 further, for the
    // following item.
    for (const Offer& offer : kOffers)
        AddItem(strip, offer, std::exchange(x, x + kPitch), manager, shops);
}

}  // namespace

Node AddReadyWindow(Node ui, StageSelectManager& manager, const Shops& shops) {
    const Dialog dialog(ui, "ReadyWindow", kWindowSize, kReady);
    manager.readyWindow = dialog.Window();
    // The qualified call picks the frame's AddTitle over the dialog's. Its label is kept because
    // the title is only known once a stage is chosen.
    manager.readyTitle = dialog.WindowFrame::AddTitle("");
    dialog.AddCloseButton().Closes(dialog);

    manager.goalWindow = AddGoal(dialog);
    AddTreasure(dialog, manager);
    AddItemStrip(dialog, manager, shops);

    const Node ads = dialog.AddGroup("Ads");
    dialog.Window().tweenInvisibleObjects.push_back(ads);
    manager.asterAndGameFeatRight = AddReadyAd(ads, {176, -192});

    // Start ends at x = 140, which leaves the ad, centred at 176, the space up to the window's
    // edge at 226.
    const Button start(dialog, "Start", Tone::Green, {0, -192}, {280, 88});
    start.AddCaption("logo_15");
    start.Breathes().Sends(manager, "Play").Reports(kPage);
    return start;
}

void AddUnlockWindow(Node ui, StageSelectManager& manager) {
    constexpr Vec2 kPrize{0, 96};
    const Dialog dialog(ui, "UnlockWindow", kWindowSize, kUnlock);
    manager.unlockWindow = dialog.Window();
    // Name, picture and description are set by the manager for the item in question. The block
    // picture only fills the place until then.
    manager.unlockItemName = dialog.WindowFrame::AddTitle("");
    dialog.AddCloseButton().Closes(dialog);

    AddRays(dialog, kPrize, 270, palette::kGold);
    manager.unlockItemSprite = dialog.AddSprite("Item", "block_19_1", kPrize, {112, 112});
    Node(manager.unlockItemSprite->object()).Breathe(0.08f);
    manager.unlockPowerText =
        dialog.AddLabel("Text", "", {0, -90}, Ink(25).Wrapped(dialog.InnerWidth() - 12, 110));
    // OK does the same as the close button: it closes this window, sends nothing to the manager
    // and leaves the ready window beneath as it is.
    dialog.AddAnswer("OK", Tone::Green, "logo_21", Dialog::Slot::Centre).Closes(dialog);
}

}  // namespace scenes::map
