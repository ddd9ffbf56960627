/*
 * Fills and runs the ready window. The table `kItems` ties each item to its slot in the window,
 * the stage that opens it and its counter in the save, so that showing, choosing and buying share
 * one set of rules. The choices themselves live in the static `BubbleManager::itemUseFlag`, and
 * `ShowItems` brings them in line with the save whenever the window opens, an item is tapped or
 * the map updates with the window open. `Play` checks for a life, and `PlayStage` takes it once
 * the heart's animation calls back.
 */
#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <utility>

#include "core/language.h"
#include "core/save/save_data.h"
#include "core/scene/scene_manager2.h"
#include "core/world/world_manager.h"
#include "play/field/bubble_manager.h"
#include "screens/map/heart.h"
#include "screens/map/stage_select_manager.h"
#include "screens/shop/buy_diamond_button.h"

namespace {

using Item = BubbleManager::Item;
using Mode = WorldManager::Mode;

constexpr float kClosedAlpha = 0.3f;
constexpr float kStripEnd = 100;
constexpr float kChestLift = 30;
constexpr Phrase kStage{.jp = "ステージ", .en = "Stage"};

int NormalStagesCleared() {
    return static_cast<int>(SaveData::instance->data.stageStars.size());
}

/// One of the four items of the ready window.
struct ItemEntry {
    Item item;
    std::string_view path;
    int unlockStage;
    int SaveData::Data::*counter;

    // The unlocking stage need only be reached, not cleared: with 9 stages cleared, an item with
    // an `unlockStage` of 10 is open. Outside Normal mode all the items are open.
    bool IsOpen() const {
        return WorldManager::worldMode != Mode::Normal || NormalStagesCleared() + 1 >= unlockStage;
    }
    int Count() const { return SaveData::instance->data.*counter; }
    bool IsChosen() const { return BubbleManager::itemUseFlag.at(static_cast<size_t>(item)); }
    engine::Object& In(const MessageWindow& ready) const {
        return *engine::Ref(ready.window->FindChild(path));
    }
};

constexpr std::array<ItemEntry, 4> kItems{{
    {Item::AllColor, "Panel/DragPanel/AllColorBubble", StageSelectManager::UNLOCK_ALL_COLOR_BUBBLE,
     &SaveData::Data::allColorBubblePoint},
    {Item::Bomb, "Panel/DragPanel/BombBubble", StageSelectManager::UNLOCK_BOMB_BUBBLE,
     &SaveData::Data::bombBubblePoint},
    {Item::SameColor, "Panel/DragPanel/SameColorBubble", StageSelectManager::UNLOCK_SAME_COLOR_BUBBLE,
     &SaveData::Data::sameColorBubblePoint},
    {Item::Reflection, "Panel/DragPanel/Reflection", StageSelectManager::UNLOCK_REFLECTION,
     &SaveData::Data::reflectionPoint},
}};

}  // namespace

// `firstReadyOpenFlag` is used up by the first opening even if the last item is still closed, so
// later openings leave the strip where the player put it.
void StageSelectManager::OpenReadyWindow(bool clearFlag) {
    // Once the last item is open, the strip starts at its far end.
    if (std::exchange(firstReadyOpenFlag, false) &&
        NormalStagesCleared() + 1 >= StageSelectManager::UNLOCK_REFLECTION)
        uiDraggablePanel->SetPlace(kStripEnd);
    readyTitle->SetText(fmt::format("{} {}", kStage.Text(), WorldManager::GetStageNumber()));
    ShowItems();
    ShowTreasure(clearFlag);
    readyWindow->Open();
}

void StageSelectManager::ShowItems() {
    for (const ItemEntry& entry : kItems) {
        const bool open = entry.IsOpen();
        // The flags outlast a stage, so a choice may remain for an item that has since run out or
        // is closed in this mode. It is dropped before the check mark below is read.
        if (!open || entry.Count() <= 0)
            BubbleManager::SetItemUseFlag(entry.item, false);

        const engine::Object& slot = entry.In(*readyWindow);
        slot.FindChild("Title")->Get<engine::Label>()->SetText(open ? fmt::format("x{}", entry.Count())
                                                                    : " ");
        slot.FindChild("Sprite")->Get<engine::Sprite>()->SetAlpha(open ? 1 : kClosedAlpha);
        slot.FindChild("Lock")->SetActive(!open);
        slot.FindChild("Check")->SetActive(entry.IsChosen());
    }
}

// Only Difficult mode has a treasure; the other modes show the goal. For a cleared stage, the
// second picture stands at height 0 without its contents. Otherwise the chest is raised by 30 and
// shows the item and its number.
void StageSelectManager::ShowTreasure(bool cleared) {
    const bool difficult = WorldManager::worldMode == Mode::Difficult;
    goalWindow->SetActive(!difficult);
    treasureWindow->SetActive(difficult);
    treasureSprite->SetName(cleared ? "frame_6_6" : "frame_6_5");
    treasureSprite->transform().SetPosition({0, cleared ? 0 : kChestLift, 0});
    treasureItem->SetActive(!cleared);
    treasureNum->SetActive(!cleared);
}

void StageSelectManager::UseItem(const std::string& itemNo) {
    // The numbers are compared as text, so nothing has to be parsed and an unknown `itemNo` simply
    // matches no entry.
    const auto entry = std::ranges::find(
        kItems, itemNo, [](const ItemEntry& each) { return std::to_string(static_cast<int>(each.item)); });
    if (entry == kItems.end() || !entry->IsOpen())
        return;
    // Each slot carries its own buy button, so the offer is for the item that was tapped.
    if (entry->Count() <= 0)
        return entry->In(*readyWindow).Get<BuyDiamondButton>()->OpenBuyWindow();
    // This only toggles the choice; the counter in the save stays as it is.
    BubbleManager::SetItemUseFlag(entry->item, !entry->IsChosen());
    ShowItems();
}

void StageSelectManager::Play() {
    if (SaveData::instance->data.chancePoint <= 0)
        lifePointBuyWindow->OpenBuyWindow();
    else
        heart->PlayAnimation(object(), "PlayStage");
}

// Relies on the check in `Play` that a life is left, and makes none of its own.
void StageSelectManager::PlayStage() {
    SaveData::AddTo(SaveData::instance->data.chancePoint, -1);
    SceneManager2::instance->Load("Stage");
}
