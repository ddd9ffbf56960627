/*
 * Builds the field once for a stage: the cells, the layout, the items the player chose, the aiming
 * dots and the launcher. CreateBubbles runs the steps in an order that matters, since each uses
 * what earlier ones left behind. The layout fills the colour counts and the list of plain bubbles,
 * the items then replace some of those or lengthen the guide, and only after that are the dots
 * made. Bubbles, doubles and effects are clones of two templates, made up front and reused during
 * play.
 */
#include <fmt/core.h>

#include <utility>

#include "core/save/save_data.h"
#include "core/world/world_manager.h"
#include "engine/device/random.h"
#include "engine/physics/physics.h"
#include "play/field/bubble_manager.h"
#include "play/field/field_layers.h"
#include "play/field/layout_character.h"
#include "screens/shop/buy_diamond_window.h"

namespace {

using Category = BuyDiamondWindow::Category;

/// What an item costs, and the layout character that it puts in the field, if any.
struct ItemRule {
    // A pointer to member, so that Spend can read and lower the right counter for any item.
    int SaveData::Data::*counter;
    Category category;
    // Empty for the item that changes the guide and puts nothing in the field.
    std::optional<char> itemBubblesChar;
};

/// In the order of `BubbleManager::Item`.
constexpr std::array<ItemRule, 4> kItems{{
    {&SaveData::Data::bombBubblePoint, Category::BombBubble, 'w'},
    {&SaveData::Data::allColorBubblePoint, Category::AllColorBubble, 'v'},
    {&SaveData::Data::sameColorBubblePoint, Category::SameColorBubble, '='},
    {&SaveData::Data::reflectionPoint, Category::Reflection, std::nullopt},
}};

constexpr engine::Vec2 kOffScreen{-2000, 0};

void Spend(const ItemRule& item) {
    SaveData::Data& data = SaveData::instance->data;
    // Kept from before the change, because the message to the server carries both counts. The
    // diamonds are sent twice with the same value, as using an item costs none.
    const int before = data.*item.counter;
    SaveData::AddTo(data.*item.counter, -1);
    SaveData::instance->Save();  // Spent for good once the server hears of it.
    BuyDiamondWindow::SendUserItemsData(item.category, BuyDiamondWindow::ItemId::Use,
                                        WorldManager::GetStageNumberAsServer(), 0, before, data.*item.counter,
                                        0, data.diamondPoint, data.diamondPoint);
}

}  // namespace

void BubbleManager::CreateBubbles() {
    // Without a template nothing is built, and createSuccess is not set.
    if (!bubbleBase)
        return;
    bubbleAttributeList.push_back({{spriteNames.begin(), spriteNames.end()}, particleMaterials});
    engine::Physics::LetTouch(FieldLayers::shot, FieldLayers::target);
    engine::Physics::LetTouch(FieldLayers::shot, FieldLayers::transparent);
    if (WorldManager::GetStageNumber() == -1)
        WorldManager::SetStageNumber(1);
    // Has to come after the stage number is settled and before SetItem, which may replace the
    // count.
    ChooseDotCount();

    // The templates are hidden first, so that every copy starts hidden.
    bubbleBase->SetShown(false);
    particleBase->object().SetActive(false);
    grid = HexGrid(bubbleTotalX, bubbleTotalY);
    for (const Cell cell : grid.Cells())
        CreateCell(cell);
    nextParticle = CloneParticle("Particle_Next");

    // The next four steps depend on their order: SetRandomBubbles draws the kinds of the random
    // cells that LayOut listed, SetItem picks from the plain bubbles that it gathered, and
    // CreateGuide makes as many dots as SetItem leaves in rayBubbleTotal.
    LayOut();
    SetRandomBubbles();
    SetItem();
    CreateGuide();
    initPlayParticle();
    CreateLauncher();
    SendAll(initTutorialCallMethodList);
    createSuccess = true;
}

void BubbleManager::ChooseDotCount() {
    if (WorldManager::worldMode == WorldManager::Mode::Difficult) {
        rayBubbleTotal = rayBubbleTotalDifficult;
    } else if (WorldManager::worldMode != WorldManager::Mode::Normal) {
        rayBubbleTotal = rayBubbleTotalWednesday;
    } else {
        // The list is flat pairs of a first stage and a dot count, and the last pair that applies
        // wins, so stages must ascend. With 1, 12, 20, 8, stage 5 gets 12 dots and stage 25 gets
        // 8. If no pair applies, the count stays as it was.
        for (size_t pair = 0; pair + 1 < rayBubbleStageAndReduce.size(); pair += 2) {
            if (rayBubbleStageAndReduce[pair] <= WorldManager::GetStageNumber())
                rayBubbleTotal = rayBubbleStageAndReduce[pair + 1];
        }
    }
}

Bubble& BubbleManager::CloneBubble(std::string name, engine::Layer layer, bool collides) const {
    engine::Object& copy = bubbleBase->object().Clone();
    copy.name = std::move(name);
    copy.layer = layer;
    Bubble& bubble = *copy.Get<Bubble>();
    bubble.collider->SetEnabled(collides);
    bubble.HideOverlay();
    bubble.SetType(0);
    return bubble;
}

engine::Particles& BubbleManager::CloneParticle(std::string name) const {
    engine::Object& copy = particleBase->object().Clone();
    copy.name = std::move(name);
    return *copy.Get<engine::Particles>();
}

void BubbleManager::CreateCell(Cell cell) {
    const std::string place = fmt::format("{}_{}", cell.y, cell.x);
    Bubble& resting = CloneBubble("Bubble" + place, FieldLayers::bubble, true);
    // Each cell has a second bubble for the fall, without a collider, so that the resting one can
    // be filled again meanwhile.
    Bubble& falling = CloneBubble("FallBubble" + place, FieldLayers::falling, false);
    for (Bubble* bubble : {&resting, &falling}) {
        bubble->indexX = cell.x;
        bubble->indexY = cell.y;
        bubble->transform().MoveTo(PositionOf(cell));
    }

    // A double falls in front of the bubbles that stay.
    ++falling.sprite->depth;
    ++falling.diamondSprite->depth;
    falling.fallSound = fallFinishSound->object().Clone(&falling.object()).Get<engine::AudioSource>();

    // The three lists grow together in the order of the grid's cells, so one index means the same
    // cell in each.
    bubbles.emplace_back(resting);
    fallBubbles.emplace_back(falling);
    particleList.emplace_back(CloneParticle("Particle" + place));
}

void BubbleManager::LayOut() {
    const std::string& layout =
        !ownLayout.empty() ? ownLayout : WorldManager::GetLayout(WorldManager::GetStageNumber());
    for (const Cell cell : grid.Cells()) {
        // A first build reads the layout, and a layout that is too short leaves the remaining
        // cells empty. Otherwise the rows above bubbleUseY get random kinds, which are not added
        // to bubbleNum.
        if (const size_t index = grid.IndexOf(cell); firstCreate)
            SetOtherBlock(index < layout.size() ? layout[index] : LayoutCharacter::kEmpty, cell);
        else if (cell.y < bubbleUseY)
            Fill(At(cell), static_cast<Kind>(engine::Random().Range(0, static_cast<int>(kKindCount))));

        const Bubble& bubble = At(cell);
        diamondNum += bubble.diamondFlag ? 1 : 0;
        // Items may replace only plain coloured bubbles, so that no collectible is lost and no
        // random cell is overwritten.
        const bool isPlain = !bubble.diamondFlag && !bubble.randomBaseFlag && !bubble.randomBotherFlag;
        if (firstCreate && bubble.IsShown() && IsColor(bubble.bubbleColor) && isPlain)
            normalBubbles.emplace_back(At(cell));
    }
}

void BubbleManager::SetItem() {
    for (size_t index = 0; index < kItems.size(); ++index) {
        const ItemRule& item = kItems[index];
        // The choice is cleared even when no plain bubble is left to replace; the item is then not
        // spent.
        if (!std::exchange(itemUseFlag[index], false) || (item.itemBubblesChar && normalBubbles.empty()))
            continue;

        if (item.itemBubblesChar) {
            const engine::Ref<Bubble> chosen = engine::Random().Pick(normalBubbles);
            // Must come before SetOtherBlock, which changes the colour that is read here and
            // counts the new kind itself.
            --bubbleNum[IndexOf(chosen->bubbleColor)];  // A colour that it was the last of must not be shot.
            SetOtherBlock(*item.itemBubblesChar, chosen->cell());
            // Taken off the list so that the next item cannot replace this one.
            std::erase(normalBubbles, chosen);
        } else {
            rayBubbleTotal = rayBubblerayBubbleTotalReflection;
            // Lets updateRay place dots beyond the first bounce.
            reflectFlag = true;
        }
        Spend(item);
    }
}

void BubbleManager::CreateGuide() {
    // Dots have no active collider and a layer of their own, so the aiming cast does not stop at
    // them.
    for (int index = 0; index < rayBubbleTotal; ++index)
        rayBubbles.emplace_back(CloneBubble("RayBubble_" + std::to_string(index), FieldLayers::dot, false));
}

void BubbleManager::CreateLauncher() {
    nextNextBubble = CloneBubble("nextNextBubble", FieldLayers::falling, false);
    nextBubbleBuff = CloneBubble("nextBubbleBuff", FieldLayers::falling, false);
    // Of the three, only this one collides; it gets its own radius and a body that starts
    // disabled.
    nextBubble = CloneBubble("nextBubble", FieldLayers::shot, true);
    nextBubble->collider->radius = nextBubbleRadius;
    nextBubble->object().Add<engine::Body>().SetEnabled(false);
    initNextBubble();
}

// Each effect plays once, unseen and unheard, so that the first real one does not stall.
void BubbleManager::initPlayParticle() {
    // Borrows the doubles of the last two cells in the bottom row, so the field must be at least
    // two columns wide.
    Bubble& falling = DoubleOf({bubbleTotalX - 1, bubbleTotalY - 1});
    Bubble& bursting = DoubleOf({bubbleTotalX - 2, bubbleTotalY - 1});
    for (Bubble* bubble : {&falling, &bursting}) {
        bubble->transform().MoveTo(kOffScreen);
        bubble->SetShown(true);
    }
    playParticle(falling);
    falling.FallTweenStart();
    bursting.ReleaseTweenStart();
}
