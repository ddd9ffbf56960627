/*
 * Turns a touch into an aim, shows the path of the shot as a trail of dots and fires when the
 * touch ends. Catch checks the angle, then updateRay follows the path leg by leg: a leg is one
 * circle cast, and a side wall mirrors the heading for the next. A bubble at the end of the path
 * becomes the target and keeps the side on which it was hit, which the landing code reads later.
 * Foresee walks such a path too, but changes no state.
 */
#include <glm/geometric.hpp>

#include <cmath>

#include "core/sound.h"
#include "engine/device/input.h"
#include "engine/device/time.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "play/field/bubble_manager.h"
#include "play/field/field_layers.h"

namespace {

using engine::Vec2;

constexpr float kPi = std::numbers::pi_v<float>;
constexpr float kCastReach = 2;  // World units: the height of the screen.

/// The first dot is this many dot spacings from the shot, clear of the bow.
constexpr float kFirstDot = 2;

}  // namespace

void BubbleManager::Catch() {
    // Not before the last turn has ended, or the stage could be judged with the next shot in the air.
    const std::optional<engine::Touch>& touch = engine::Input::CurrentTouch();
    if (!touch || IsTurnUnderWay())
        return;

    const Vec2 touchPos = transform().ToLocal({engine::Camera::MainView().ToWorld(touch->position), 0});
    const Vec2 aim = touchPos - nextBubblePos;
    const float angle = std::atan2(aim.y, aim.x);
    // The limits are fractions of a half turn: with unforgiveAngle at 0.1, aims between 18 and 162
    // degrees pass. A touch below the bubble gives a negative angle and fails.
    const bool isValid = angle > unforgiveAngle * kPi && angle < (1 - unforgiveAngle) * kPi;
    // Letting go above kHighestFiringY does not fire; it only hides the dots.
    const bool fires = engine::Input::TouchEnded() && touchPos.y <= kHighestFiringY;
    if (!isValid || !(touch->IsHeld() || fires))
        return invisibleRay();

    direction = glm::normalize(aim);
    angleArchery = angle;
    // Needed on the firing call too, since it sets the target and the side of it that ReachBubble
    // reads.
    updateRay();
    if (fires)
        Fire();
}

void BubbleManager::Fire() {
    bShoot = true;
    invisibleRay();
    nextBubble->SwapTweenStop();
    nextBubble->Launch(direction * bubbleSpeed);
    SupplementNextBubble();
    archery->StartAnimation();
    archery->StartstockAnimation();
    PlayUnlessMuted(*shootSound);
    SendAll(shootSuccessCallMethodList);
}

// The path is followed through every bounce to find the target, even where no dots show it.
void BubbleManager::updateRay() {
    ClearTarget();
    Guide guide{nextBubblePos, direction, rayBubbleOffset * kFirstDot};
    bool showsDots = true;
    // The first leg shows its dots in any case, the later ones only while reflectFlag is set.
    while (recursionSphereRay(guide, showsDots))
        showsDots = reflectFlag;
    invisibleRay(guide.cntRayBubble);
}

/// Follows one straight leg, and tells whether another comes after it.
bool BubbleManager::recursionSphereRay(Guide& guide, bool showsDots) {
    const std::optional<LegEnd> end = CastLeg(guide.origin, guide.direction);
    if (!end)
        return false;
    if (end->bubble)
        checkHitBubble(*end->bubble, end->hitPos);
    if (showsDots) {
        const float rayBubbleScale = bubbleOffsetX * (rayBubbleScaleMax_Min + rayBubbleScaleMin);
        // The trail stops a full-sized dot short of a bubble and half a spacing short of the roof.
        // At a wall it runs on into the next leg, so no gap is kept.
        const float margin = end->bubble ? rayBubbleScale : end->isHitWall ? 0 : rayBubbleOffset / 2;
        PlaceDots(guide, glm::distance(guide.origin, end->hitPos), margin);
    }

    guide.origin = end->hitPos;
    guide.direction.x = -guide.direction.x;
    // A wall hit less than a third of a row below the roof ends the path, which leaves no target.
    return end->isHitWall && end->hitPos.y + bubbleOffsetY / 3 <= kRoofY;
}

std::optional<BubbleManager::LegEnd> BubbleManager::CastLeg(Vec2 origin, Vec2 heading) const {
    const engine::Ray ray{transform().ToWorld({origin, 0}), heading};
    const float sphereRadius = transform().WorldScale().x * shootBubbleRadiusCollision;
    const engine::LayerMask layers =
        FieldLayers::wall.Mask() | FieldLayers::bubble.Mask() | FieldLayers::target.Mask();
    const std::optional<engine::CastHit> hit =
        engine::Physics::CircleCast(ray, sphereRadius, kCastReach, layers);
    if (!hit)
        return std::nullopt;

    const engine::Object& object = hit->collider->object();
    Bubble* bubble = object.Get<Bubble>();
    // Whatever has no Bubble and is not named "Roof" counts as a side wall, so renaming the roof
    // object would make shots bounce off it.
    return LegEnd{transform().ToLocal({hit->point, 0}), bubble, !bubble && object.name != "Roof"};
}

BubbleManager::Arrival BubbleManager::Foresee(Vec2 heading) const {
    LegEnd end{.hitPos = nextBubblePos, .isHitWall = true};
    // A cast that meets nothing ends the loop with neither wall nor bubble, and is then taken as
    // reaching the roof at the last x.
    for (; end.isHitWall; heading.x = -heading.x)
        end = CastLeg(end.hitPos, heading).value_or(LegEnd{end.hitPos});
    return end.bubble ? ArrivalAt(*end.bubble, end.hitPos) : ArrivalAtRoof(end.hitPos.x);
}

BubbleManager::Arrival BubbleManager::ArrivalAt(const Bubble& bubble, Vec2 hitPos) const {
    // With a row height of 40, a hit 9 below the centre still counts as beside the bubble, and one
    // 10 below counts as under it.
    return {bubble.cell(), hitPos.y > bubble.Position().y - bubbleOffsetY / 4,
            hitPos.x > bubble.Position().x};
}

void BubbleManager::PlaceDots(Guide& guide, float distance, float margin) {
    // Read from the template, because the dots' own scale is overwritten below and would shrink
    // further with each call.
    const engine::Vec3 fullScale = bubbleBase->sprite->transform().Scale();
    const double time = engine::Time::SinceStart();
    for (; guide.cntRayBubble < rayBubbles.size() && guide.remainderDistance + margin <= distance;
         guide.remainderDistance += rayBubbleOffset) {
        // Neighbouring dots pulse against each other.
        const auto pulse =
            static_cast<float>(std::abs(guide.cntRayBubble % 2 == 0 ? std::sin(time) : std::cos(time)));
        Bubble& dot = *rayBubbles[guide.cntRayBubble++];
        dot.transform().MoveTo(guide.origin + guide.direction * guide.remainderDistance);
        dot.sprite->transform().SetScale(fullScale * (pulse * rayBubbleScaleMax_Min + rayBubbleScaleMin));
        dot.ChangeBubbleColor(nextBubble->bubbleColor);
        dot.SetShown(true);
    }
    // What is left carries the spacing round the bounce: with dots every 30 from 60 on and a leg
    // of 100, dots stand at 60 and 90, and the next comes 20 into the new leg.
    guide.remainderDistance -= distance;
}

void BubbleManager::checkHitBubble(Bubble& bubble, Vec2 hitPos) {
    const Arrival arrival = ArrivalAt(bubble, hitPos);
    bubble.isSameLine = arrival.isSameLine;
    bubble.isRight = arrival.isRight;
    bubble.object().layer = FieldLayers::target;
    target = bubble;
}

void BubbleManager::ClearTarget() {
    // A target that has burst since is in the falling layer and must stay there.
    if (target && target->object().layer == FieldLayers::target)
        target->object().layer = FieldLayers::bubble;
    target = nullptr;
}

void BubbleManager::invisibleRay(size_t firstDot) {
    for (size_t index = firstDot; index < rayBubbles.size(); ++index)
        rayBubbles[index]->SetShown(false);
}
