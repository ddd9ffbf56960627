/*
 * Carries one cell through falling, swapping, bursting and leaving at the bottom. Each of these
 * moves raises a counter on the shared BlockManager when it starts and settles it when it ends,
 * and the board takes itself to be calm by those counters, so a start without its end would hold
 * the board up. Falls and failed swaps are stepped in Update, while successful swaps, bursts and
 * departures run as tweens that call back by name. The picture's offset in blockPosValue is zero
 * when it sits on its own cell.
 */
#include "blocks/block.h"

#include <array>
#include <cmath>
#include <numbers>

#include "blocks/block_manager.h"
#include "engine/device/random.h"
#include "engine/device/time.h"
#include "engine/scene/wiring.h"
#include "engine/tween/tween.h"

namespace {

using engine::Ease;
using engine::Time;
using engine::Tween;
using engine::Vec2;
using engine::Vec3;

/// By the layers that a plate has left.
constexpr std::array<engine::Color, 6> kPlateColors{{
    {1, 1, 1, 0},
    {1, 1, 1, 1},
    {0.5f, 0.5f, 0.5f, 1},
    {0, 0.6f, 0, 1},
    {0, 0, 0.9f, 1},
    {0.8f, 0, 0, 1},
}};

/// Plays the colour's entry of a list of materials. False when the list is empty.
bool PlayFrom(engine::Particles& effect, const Block::Attribute::Materials& materials, int color) {
    if (materials.empty())
        return false;
    // A colour beyond the list still plays, with whatever material the effect already has.
    if (color < std::ssize(materials))
        effect.material = materials[color];
    effect.Play();
    return true;
}

}  // namespace

void Block::Receivers(engine::ReceiverTable<Block>& on) {
    on("SwapFinish", &Block::SwapFinish);
    on("ReleaseTweenEnd", &Block::ReleaseTweenEnd);
    on("ClearBlockTweenEnd", &Block::ClearBlockTweenEnd);
}

void Block::Describe(engine::Wiring& wiring) const {
    wiring.Needs(blockManager, sprite, hideSprite, background, particle, bonusParticle, plateExplosion);
}

const Block::Attribute& Block::attribute() const {
    return blockManager->AttributeOf(type);
}

void Block::Update() {
    // At rest the burst wears the board's colour, whatever the last one played.
    const Attribute::Materials& bursts = blockManager->particleMaterials;
    if (!particle->IsPlaying() && blockColor >= 0 && blockColor < std::ssize(bursts))
        particle->material = bursts[static_cast<size_t>(blockColor)];

    if (status == Status::Fall)
        Fall();
    else if (status == Status::Swap && !swapSuccess)
        Bounce();
}

void Block::AfterUpdate() {
    // A slide's tween moves only the picture; the marker has to keep up with it.
    if (status == Status::Swap && swapSuccess)
        SetBlockPos(sprite->transform().Position());
}

void Block::ChangeBlockColor(int color) {
    blockColor = color;
    const std::vector<std::string>& names = attribute().spriteNames;
    sprite->color = {1, 1, 1, names.empty() ? 0.0f : 1.0f};
    if (!names.empty())
        sprite->SetName(names[color < std::ssize(names) ? color : 0]);
}

// The type is stored first because attribute() looks the rules up by it. A colour without a
// picture in the new type falls back to 0: colour 4 becomes 0 in a type with three pictures.
void Block::SetType(BlockType value) {
    type = value;
    const Attribute& rules = attribute();
    ChangeBlockColor(blockColor < std::ssize(rules.spriteNames) ? blockColor : 0);

    if (!PlayFrom(*bonusParticle, rules.bonusParticleMaterialList, blockColor))
        bonusParticle->Stop();
    hideSprite->SetName(rules.onSpriteName);
    hideSprite->object().SetActive(!rules.onSpriteName.empty());
    background->SetActive(!rules.throughFlag);
}

void Block::TypeRandom() {
    BlockType drawn = BlockType::Normal;
    // A later hit replaces an earlier one, so the order of the list matters when several types are
    // drawn. The index also advances for skipped types, because it doubles as the enum value.
    for (int index = 0; const Attribute& rules : blockManager->blockAttributeList) {
        if (rules.autoCreateProbability != 0 && engine::Random().Range(0, rules.autoCreateProbability) == 0)
            drawn = static_cast<BlockType>(index);
        ++index;
    }
    SetType(drawn);
}

void Block::SetBlockPos(Vec2 offset) {
    blockPosValue = offset;
    sprite->transform().SetPosition({offset, 0});
    hideSprite->transform().SetPosition({offset, -2});
}

void Block::Straighten() {
    SetSpriteScale(1);
    sprite->transform().SetAngles(Vec3(0));
}

void Block::SetSpriteScale(float scale) {
    sprite->transform().SetScale({scale, scale, 1});
    hideSprite->transform().SetScale({scale, scale, 1});
}

void Block::SetPlateLife(int point) {
    if (!plateSprite)
        return;
    plateLayers = std::max(point, 0);
    plateSprite->object().SetActive(plateLayers > 0);
    UpdatePlateColor();
}

// plateTotal counts plates and not layers: going from 2 layers to 1 leaves it alone, and going
// from 1 to 0 takes one off. Taking a layer from a cell without a plate changes no count.
void Block::AddPlateLife(int point) {
    const bool hadPlate = plateLayers > 0;
    SetPlateLife(plateLayers + point);
    if (hadPlate && plateLayers == 0) {
        --blockManager->plateTotal;
        plateExplosion->material = blockManager->plateExplosionMaterial;
        plateExplosion->Play();
    }
}

void Block::UpdatePlateColor() {
    // Above five layers the sprite keeps the colour it had.
    if (plateLayers < std::ssize(kPlateColors))
        plateSprite->color = kPlateColors[plateLayers];
}

void Block::Drop(float height) {
    // A block that is dropped again in mid-fall is counted already, and Land takes off only one.
    // It also keeps its speed, since posMoveY is not reset here.
    if (status == Status::Wait)
        ++blockManager->fallTotal;
    status = Status::Fall;
    SetBlockPos(blockPosValue + Vec2(0, height));
    Straighten();
}

void Block::Fall() {
    posMoveY += blockManager->gravity * Time::kDelta;
    float height = blockPosValue.y + posMoveY * Time::kDelta;
    // Offsets are measured from each block's own cell, so equal offsets mean pictures exactly one
    // cell apart. If the block below is still 4 up and this one would reach 2, it stays at 4 and
    // does not overtake.
    if (const Block* below = blockManager->Find(indexX, indexY + 1))
        height = std::max(height, below->blockPosValue.y);

    Straighten();
    SetBlockPos({blockPosValue.x, std::max(height, 0.0f)});
    if (height <= 0)
        Land();
}

void Block::Land() {
    posMoveY = 0;
    status = Status::Wait;
    --blockManager->fallTotal;
    blockManager->judgeFlag = true;

    if (!muteFlag && !blockManager->fallFinishSound->IsPlaying())
        blockManager->fallFinishSound->Play();
    LeaveIfAtBottom();
}

Vec2 Block::WayToPartner() const {
    return swapBlock->transform().Position() - transform().Position();
}

void Block::SwapStart(Block& partner, bool success, Ease ease) {
    status = Status::Swap;
    swapSuccess = success;
    swapBlock = partner;
    // Read now, because the partner's type may have changed by the time SwapFinish needs the
    // answer.
    fillsHole = partner.attribute().emptyFlag;
    ++blockManager->swapTotal;

    SetBlockPos(success ? WayToPartner() : Vec2(0));
    if (success) {
        Tween::MoveTo(sprite->object(), {.x = 0, .y = 0},
                      {.time = blockManager->swapTime, .ease = ease, .onComplete = {object(), "SwapFinish"}});
    }
}

void Block::Bounce() {
    const float duration = 2 * blockManager->swapTime;
    swapTimer += Time::kDelta;
    SetBlockPos(WayToPartner() * std::sin(swapTimer * std::numbers::pi_v<float> / duration));
    if (swapTimer >= duration)
        SwapFinish();
}

// Reached from the tween after a slide and from Bounce after a failed try. Both cells of a pair
// come here, each taking off the one that its own SwapStart added to swapTotal.
void Block::SwapFinish() {
    status = Status::Wait;
    swapTimer = 0;
    SetBlockPos({0, 0});
    Straighten();
    blockManager->judgeFlag = true;
    --blockManager->swapTotal;

    // The hole may have been refilled already, and what fell into it is no partner.
    if (!fillsHole)
        ResolvePair(*swapBlock);
    LeaveIfAtBottom();
    if (attribute().emptyFlag)
        blockManager->RefillIfSteady(*this);
}

// Lets a block into a release once: a second call is turned away before the count rises, so
// releaseTotal and the later releaseFinish stay in step.
bool Block::BeginRelease() {
    if (releaseFlag || !attribute().releasePossible)
        return false;
    releaseFlag = true;
    blockManager->releaseFlag = true;
    ++blockManager->releaseTotal;
    return true;
}

void Block::ReleaseTweenStart() {
    if (!BeginRelease())
        return;

    engine::TweenOptions motion{.time = blockManager->blockReleaseTime, .ease = Ease::InOutCubic};
    Tween::RotateTo(sprite->object(), {.z = static_cast<float>(engine::Random().Range(-180, 180))}, motion);
    // The rotation has been given its options by now, so only the scaling reports the end and
    // releaseFinish counts this block once.
    motion.onComplete = {object(), "ReleaseTweenEnd"};
    Tween::ScaleTo(sprite->object(), {.x = 0.5f, .y = 0.5f}, motion);

    SpecialRelease();
    SendAll(attribute().releaseTweenStartMethodList);
}

void Block::TypeChangeTweenStart(BlockType newType, bool specialReleaseFlag) {
    if (!BeginRelease())
        return;
    changeType = newType;

    const Vec3 rest = blockManager->blockBase->sprite->transform().Scale();
    sprite->transform().SetScale(rest * Vec3(1.5f, 1.5f, 1));
    Tween::ScaleTo(sprite->object(), {.x = rest.x, .y = rest.y},
                   {.time = blockManager->blockReleaseTime,
                    .ease = Ease::InOutCubic,
                    .onComplete = {object(), "ReleaseTweenEnd"}});
    if (specialReleaseFlag)
        SpecialRelease();
}

void Block::ReleaseTweenEnd() {
    ++blockManager->releaseFinish;
    if (!attribute().releaseChangeType)
        AddPlateLife(-1);
}

void Block::PlayReleaseEffects() {
    const Attribute& rules = attribute();
    PlayFrom(*particle, rules.particleMaterialList, blockColor);
    if (rules.explosionMaterial) {
        plateExplosion->material = *rules.explosionMaterial;
        plateExplosion->Play();
    }
}

void Block::PlayColorBurst() {
    PlayFrom(*particle, blockManager->particleMaterials, blockColor);
}

// Cells that blocks fall past do not hold a clear block up. In the last row the loop has no turns,
// so the block leaves at once.
void Block::LeaveIfAtBottom() {
    if (!attribute().clearBlockFlag)
        return;
    for (int y = indexY + 1; y < blockManager->blockTotalY; ++y) {
        if (!blockManager->At(indexX, y).attribute().throughFlag)
            return;
    }
    ClearBlockTweenStart();
}

void Block::ClearBlockTweenStart() {
    leaving = true;
    ++blockManager->fallTotal;  // So the board waits for it.

    const Vec3 rest = blockManager->blockBase->sprite->transform().Scale();
    Tween::ScaleTo(sprite->object(), {.x = 2 * rest.x, .y = 2 * rest.y},
                   {.time = 0.6f, .ease = Ease::Linear});
    // This is the longer of the two tweens, 1 second against 0.6, so it is the one to report the
    // end.
    Tween::MoveTo(sprite->object(), {-300, 300, -100},
                  {.time = 1, .ease = Ease::InBack, .onComplete = {object(), "ClearBlockTweenEnd"}});
}

void Block::ClearBlockTweenEnd() {
    leaving = false;
    // The board takes the block while its own count still stands, so fallTotal does not touch zero
    // in between.
    blockManager->TakeClearBlock(*this);
    --blockManager->fallTotal;
}
