/*
 * Drives a single bubble: it takes its look from the field's attribute list, plays the burst, fall
 * and swap tweens, and flies when it is the shot. In flight, Update moves it, OnContact notes what
 * it touched, and AfterUpdate halts it and hands the landing to the field; at the roof, Fly does
 * both itself. Tween ends come back by name, so the names in Receivers must match those in the
 * tween options. A finished burst or fall leaves the bubble hidden and at rest, ready for its next
 * use.
 */
#include "play/field/bubble.h"

#include <cmath>
#include <utility>

#include "core/save/save_data.h"
#include "core/sound.h"
#include "engine/device/random.h"
#include "engine/device/time.h"
#include "engine/scene/wiring.h"
#include "engine/tween/tween.h"
#include "play/field/bubble_manager.h"
#include "play/field/field_layers.h"

namespace {

using engine::Ease;
using engine::Tween;
using engine::Vec2;
using engine::Vec3;

constexpr float kFallSpeed = 150;
constexpr float kBounceSoundHeight = 10;  // Above the floor.
constexpr float kCountScale = 0.6f;
constexpr Vec2 kCountPlace{11, -8};  // In a corner, so that it does not hide what is counting.

/// Whether the sound is on must not change the game's random numbers, so sounds draw from their own.
engine::RandomStream soundDelays(1);

}  // namespace

void Bubble::Receivers(engine::ReceiverTable<Bubble>& on) {
    on("ReleaseTweenEnd", &Bubble::ReleaseTweenEnd);
    on("FallTweenEnd", &Bubble::FallTweenEnd);
}

void Bubble::Describe(engine::Wiring& wiring) const {
    wiring.Needs(bubbleManager, sprite, diamondSprite);
}

// A set with no names makes the sprite fully transparent. A kind beyond the end of the set takes
// the set's first picture.
void Bubble::ChangeBubbleColor(Kind color) {
    bubbleColor = color;
    const auto& names = bubbleManager->bubbleAttributeList.at(static_cast<size_t>(type)).spriteNames;
    sprite->color = engine::kWhite.WithAlpha(names.empty() ? 0 : 1);
    if (!names.empty())
        sprite->SetName(names[IndexOf(color) < names.size() ? IndexOf(color) : 0]);
}

// Keeps the present colour if the new set has a picture for it, and otherwise turns the bubble
// red.
void Bubble::SetType(int attribute) {
    type = attribute;
    const auto& names = bubbleManager->bubbleAttributeList.at(static_cast<size_t>(type)).spriteNames;
    ChangeBubbleColor(IndexOf(bubbleColor) < names.size() ? bubbleColor : Kind::Red);
}

// Each set with a probability gets its own draw, and a later hit replaces an earlier one. If none
// hits, set 0 stays.
void Bubble::TypeRandom() {
    SetType(0);
    for (int index = 0; const Attribute& attribute : bubbleManager->bubbleAttributeList) {
        if (attribute.autoCreateProbability != 0 &&
            engine::Random().Range(0, attribute.autoCreateProbability) == 0)
            SetType(index);
        ++index;
    }
}

void Bubble::ShowCracks() {
    // The table of cracked pictures begins at GreyStone, so the kind is counted from there. A
    // bubble with one life left must therefore be a stone, or the lookup throws.
    if (stoneLife == 1)
        sprite->SetName(spriteBreakStoneNames.at(IndexOf(bubbleColor) - IndexOf(Kind::GreyStone)));
}

void Bubble::ShowCollectible() {
    ShowOverlay("mage_manual");
}

void Bubble::ShowRandomMarker() {
    ShowOverlay("block_25_1");
}

void Bubble::ShowCount() {
    // A bubble spawner acts in every turn, so its count would say nothing.
    if (bubbleColor != Kind::BubbleSpawner)
        ShowOverlay("num_" + std::to_string(timeLimit), kCountScale, kCountPlace);
}

// Puts back the collectible's picture, full scale and centred place before hiding, so that a
// count's small corner layout does not linger.
void Bubble::HideOverlay() {
    ShowCollectible();
    diamondSprite->object().SetActive(false);
}

void Bubble::ShowOverlay(std::string_view name, float scale, Vec2 place) {
    diamondSprite->SetName(name);
    diamondSprite->transform().SetScale(Vec3(scale));
    diamondSprite->transform().MoveTo(place);
    diamondSprite->object().SetActive(true);
}

// The tweens are stopped first, or they would go on moving what is reset here. Copying the
// template's transform undoes the shrinking, spin and fall of the sprite together.
void Bubble::Rest() {
    status = Status::Wait;
    Tween::Stop(sprite->object());
    Tween::Stop(diamondSprite->object());
    sprite->transform().CopyFrom(bubbleManager->bubbleBase->sprite->transform());
    diamondSprite->transform().SetPosition(Vec3(0));
}

void Bubble::ReleaseTweenStart() {
    constexpr float kSpinLead = 0.1f;
    Tween::ScaleTo(
        sprite->object(), {.x = 0.5f, .y = 0.5f},
        {.time = bubbleReleaseTime, .ease = Ease::InOutCubic, .onComplete = {object(), "ReleaseTweenEnd"}});
    // The spin takes 0.2 - 0.1 = 0.1 seconds and so ends before the shrinking, whose end is the
    // one that hides the bubble.
    Tween::RotateTo(sprite->object(), {.z = static_cast<float>(engine::Random().Range(-180, 180))},
                    {.time = bubbleReleaseTime - kSpinLead, .ease = Ease::InOutCubic});
    if (IsAudible())
        bubbleManager->crashSound->Play();
}

void Bubble::ReleaseTweenEnd() {
    SetShown(false);
    Rest();
}

void Bubble::FallTweenStart() {
    status = Status::Fall;
    // The sprite moves relative to its object, which stays in its cell. For a bubble at y 100 the
    // goal is -305 - 100 = -405.
    const engine::TweenGoal floor{.y = BubbleManager::kFloorY - Position().y};
    engine::TweenOptions fall{.time = bubbleFallTime, .speed = kFallSpeed, .ease = Ease::OutBounce};
    if (diamondSprite->object().IsActive())
        Tween::MoveTo(diamondSprite->object(), floor, fall);
    // Set after the overlay's tween has started, so that the end of the fall is reported once, by
    // the sprite.
    fall.onComplete = {object(), "FallTweenEnd"};
    Tween::MoveTo(sprite->object(), floor, fall);
}

void Bubble::FallTweenEnd() {
    if (IsAudible())
        bubbleManager->crashSound->Play();
    bubbleManager->playParticle(*this);
    SetShown(false);
    Rest();
}

void Bubble::SwapTweenStart(float x, float y) {
    Tween::MoveTo(sprite->object(), {.x = x, .y = y}, {.time = bubbleSwapTime, .ease = Ease::OutCubic});
}

void Bubble::SwapTweenStop() {
    Tween::Stop(sprite->object());
    sprite->transform().SetPosition(Vec3(0));
}

// The velocity also serves as the sign of flight: contacts and triggers are ignored while both
// parts are zero.
void Bubble::Launch(Vec2 velocity) {
    posMoveX = velocity.x;
    posMoveY = velocity.y;
    status = Status::Shot;
    object().Get<engine::Body>()->SetEnabled(true);
}

void Bubble::Halt() {
    posMoveX = posMoveY = 0;
    status = Status::Wait;
    object().Get<engine::Body>()->SetEnabled(false);
}

void Bubble::Update() {
    if (status == Status::Wait || bubbleManager->stopFlag)
        return;
    if (status == Status::Shot)
        return Fly();

    // The object's place and the sprite's offset are added, since a fall moves the sprite alone.
    // With the object at 100 and the sprite at -400, the height is 100 - 400 + 305 = 5, low enough
    // for the bounce to sound.
    const float height = Position().y + sprite->transform().Position().y - BubbleManager::kFloorY;
    if (height < kBounceSoundHeight && IsAudible() && !fallSound->IsPlaying())
        fallSound->PlayAfter(soundDelays.Range(0.0f, 0.01f));
}

void Bubble::Fly() {
    BubbleManager& field = *bubbleManager;
    Vec2 stride = Vec2(posMoveX, posMoveY) * engine::Time::kDelta;

    // It stops on the roof line: a shallow shot that overshot would reach the column of another bubble.
    const float headroom = field.RoofLine() - Position().y;
    const bool atRoof = stride.y >= headroom;
    // Both parts shrink alike, so the direction is kept: a stride of (6, 12) with 4 of headroom
    // becomes (2, 4).
    if (atRoof)
        stride *= headroom / stride.y;

    Vec2 position = Position() + stride;
    if (std::abs(position.x) > field.WallLine()) {
        // Mirrors the overshoot back inside the wall. With the line at 220, 225 becomes 440 - 225
        // = 215, and -225 becomes -215.
        position.x = 2 * std::copysign(field.WallLine(), position.x) - position.x;
        posMoveX = -posMoveX;
        PlayUnlessMuted(*field.bounceSound);
    }
    transform().MoveTo(position);

    // A bubble of the top row can be met in the very step that reaches the roof, and then it comes first.
    const Bubble* target = field.Target();
    if (atRoof &&
        !(target && target->collider->DistanceTo(transform().WorldPosition()) <= collider->WorldRadius())) {
        // Halting comes first, so that the shot no longer counts as moving while the field lands
        // it.
        Halt();
        field.ReachRoof();
    }
}

// Only notes the touch, and AfterUpdate acts on it. Of several contacts before then, the last one
// counts.
void Bubble::OnContact(engine::Collider& other) {
    if (IsMoving())
        collBubble = other.object().Get<Bubble>();
}

void Bubble::AfterUpdate() {
    if (!collBubble)
        return;
    Halt();
    // The note is cleared as it is handed over, so one touch lands the shot once.
    bubbleManager->ReachBubble(*std::exchange(collBubble, nullptr));
}

// A bubble on the transparent layer does not stop the shot. It is released as the shot passes, and
// the support test then runs at once for those it may have held.
void Bubble::OnTrigger(engine::Collider& other) {
    Bubble* passed = other.object().Get<Bubble>();
    if (!IsMoving() || !passed || other.object().layer != FieldLayers::transparent)
        return;
    bubbleManager->releaseBubbleOne(passed->cell());
    bubbleManager->checkCeilingAll();
}

bool Bubble::IsAudible() const {
    return soundFlag && !SaveData::instance->data.muteFlag;
}
