#include <string_view>

#include "engine/device/random.h"
#include "play/field/bubble_manager.h"
#include "play/field/field_layers.h"
#include "play/field/layout_character.h"

namespace {

using Role = LayoutCharacter::Role;

/// What a random bother cell becomes, and what a bother spawner makes.
constexpr std::string_view randomBotherBubblesChar = "0z&%;<>";

constexpr float kRadius = 20;
constexpr float kShellRadius = 15;
constexpr int kBotherSpawnerTurns = 5;

/// Added to the size of the turn's group when a bomb goes off by itself, so that the support test runs.
constexpr int kBombCounterWeight = 6;

}  // namespace

// A cell's bubble is reused, so a new one must inherit nothing from the last.
void BubbleManager::Vacate(Bubble& bubble) {
    for (Bubbles* role : {&stoneBubbles, &randomBubbles, &randomBotherBubbles, &timeLimitBubbles})
        std::erase(*role, &bubble);
    bubble.diamondFlag = bubble.randomFlag = bubble.randomBaseFlag = bubble.randomBotherFlag = false;
    bubble.stoneLife = bubble.timeLimit = 0;
    bubble.releaseFlag = false;
    bubble.releaseType = Bubble::Release::Normal;
    bubble.HideOverlay();
}

void BubbleManager::Fill(Bubble& bubble, Kind kind) {
    bubble.ChangeBubbleColor(kind);
    bubble.collider->radius = kind == Kind::Shell ? kShellRadius : kRadius;
    bubble.collider->isTrigger = false;
    bubble.object().layer = FieldLayers::bubble;
    bubble.SetShown(true);
}

void BubbleManager::Count(Kind kind) {
    ++bubbleNum[IndexOf(kind)];
    if (const std::optional<Kind> color = StoneColor(kind))
        ++bubbleNum[IndexOf(*color)];
}

// A bubble that is there only changes its kind, so a random bother cell stays one.
void BubbleManager::SetOtherBlock(char data, Cell cell) {
    const std::optional<LayoutCharacter> character = LayoutCharacter::Decode(data);
    if (!character)
        return;
    Bubble& bubble = At(cell);
    if (!bubble.IsShown())
        Vacate(bubble);
    Fill(bubble, character->kind);

    // A random cell's kind is still to be drawn, and must not put a colour that the stage lacks in the queue.
    if (character->role != Role::RandomColor && character->role != Role::RandomBother)
        Count(character->kind);

    if (bubble.stoneLife = character->stoneLife; bubble.stoneLife > 0) {
        stoneBubbles.emplace_back(bubble);
        bubble.ShowCracks();
    }
    if (bubble.timeLimit = character->timeLimit; bubble.timeLimit > 0) {
        timeLimitBubbles.emplace_back(bubble);
        bubble.ShowCount();
    }
    TakeRole(bubble, character->role);
}

void BubbleManager::TakeRole(Bubble& bubble, Role role) {
    switch (role) {
        case Role::None:
            return;
        case Role::Collectible:
            bubble.diamondFlag = true;
            return bubble.ShowCollectible();
        case Role::RandomBlank:
            bubble.randomFlag = true;
            break;
        case Role::RandomColor:
            bubble.randomBaseFlag = true;
            randomBubbles.emplace_back(bubble);
            break;
        case Role::RandomBother:
            bubble.randomBotherFlag = true;
            randomBotherBubbles.emplace_back(bubble);
            break;
    }
    bubble.ShowRandomMarker();
}

void BubbleManager::EndRandomRole(Bubble& bubble) {
    if (!bubble.randomFlag && !bubble.randomBaseFlag && !bubble.randomBotherFlag)
        return;
    std::erase(randomBubbles, &bubble);
    std::erase(randomBotherBubbles, &bubble);
    bubble.randomFlag = bubble.randomBaseFlag = bubble.randomBotherFlag = false;
    bubble.HideOverlay();
}

void BubbleManager::SetBaseBubble(Cell cell) {
    const Kind color = GetRandomBubbles();
    Vacate(At(cell));
    Fill(At(cell), color);
    Count(color);
}

void BubbleManager::SetRandomBubbles() {
    for (const engine::Ref<Bubble>& bubble : randomBubbles) {
        if (bubble->IsShown())
            bubble->ChangeBubbleColor(DrawOr(bubble->bubbleColor));
    }
    for (const engine::Ref<Bubble>& bubble : randomBotherBubbles) {
        if (bubble->IsShown())
            SetOtherBlock(engine::Random().Pick(randomBotherBubblesChar), bubble->cell());
    }
}

void BubbleManager::SetTimeLimitBubbles() {
    // Over a copy: a spawner may fill the cell of a counter that is gone, which takes that off the list.
    for (const engine::Ref<Bubble>& counter : Bubbles(timeLimitBubbles)) {
        if (!counter->IsStanding() || counter->timeLimit <= 0)
            continue;
        --counter->timeLimit;
        counter->ShowCount();
        if (counter->timeLimit == 0)
            RunOut(*counter);
    }
}

void BubbleManager::RunOut(Bubble& counter) {
    const Cell cell = counter.cell();
    if (counter.bubbleColor == Kind::Bomb) {
        counter.releaseFlag = true;
        checkBomb(cell);
        counter.SetShown(false);
        countColor += kBombCounterWeight;
    } else if (counter.bubbleColor == Kind::DoomCounter) {
        ballUnderMaxFlag = true;
        counter.SetShown(false);
        playParticle(cell);
    } else {
        const bool bothers = counter.bubbleColor == Kind::BotherSpawner;
        if (bothers ? checkRandomRotationAndCreateBother(cell) : checkRandomRotationAndCreateBase(cell))
            playParticle(cell);
        counter.timeLimit = bothers ? kBotherSpawnerTurns : 1;
    }
}

std::optional<Cell> BubbleManager::DrawEmptyNeighbour(Cell cell) const {
    SmallList<Cell, 6> empty;
    for (const Cell neighbour : grid.Neighbours(cell)) {
        if (!At(neighbour).IsShown())
            empty.push_back(neighbour);
    }
    return empty.empty() ? std::nullopt : std::optional(engine::Random().Pick(empty));
}

bool BubbleManager::checkRandomRotationAndCreateBother(Cell spawner) {
    const std::optional<Cell> cell = DrawEmptyNeighbour(spawner);
    if (cell) {
        SetOtherBlock(engine::Random().Pick(randomBotherBubblesChar), *cell);
        playParticle(*cell);
    }
    return cell.has_value();
}

bool BubbleManager::checkRandomRotationAndCreateBase(Cell spawner) {
    const std::optional<Cell> cell = DrawEmptyNeighbour(spawner);
    if (cell)
        FillIfEmpty(*cell);
    return cell.has_value();
}
