/*
 * Carries out the releases that were marked on the field's bubbles, and scores them.
 * `AwaitResolution` asks for a pass, and the next `updateRelease` resolves each marked bubble,
 * recounts what is left and only then prepares the next shot from the new counts. A bubble that
 * leaves is hidden at once and its cell's double plays the burst or the fall, so the cell does not
 * wait for the animation.
 */
#include <algorithm>
#include <utility>

#include "play/field/bubble_manager.h"
#include "play/field/field_layers.h"

namespace {

using Release = Bubble::Release;

constexpr int kBurstScore = 10;
constexpr int kFallScore = 30;
constexpr int kCrackScore = 10;
constexpr int kStoneBonus = 30;
constexpr int kRepaintScore = 10;

constexpr int kStepsToTurnEnd = 2;

void Play(engine::Particles& particles, const engine::ParticleMaterial& material, const Bubble& where) {
    particles.material = material;
    // The sprite may be away from its bubble, so its own offset is added to the bubble's position.
    particles.transform().MoveTo(where.Position() + engine::Vec2(where.sprite->transform().Position()));
    particles.object().SetActive(true);
    particles.Play();
}

}  // namespace

void BubbleManager::AwaitResolution() {
    releaseCheckFlag = true;
    notExplosionTime = kStepsToTurnEnd;
}

void BubbleManager::updateRelease() {
    // The request is cleared before the work, so one request gives one pass, and one that is made
    // during the pass is kept for the next step.
    if (std::exchange(releaseCheckFlag, false)) {
        ClearTarget();
        bubbleNum.fill(0);
        int diamondCheckNum = 0;
        for (const engine::Ref<Bubble>& bubble : bubbles) {
            // Resolved before it is counted: a bubble that bursts is hidden and drops out of the
            // count, while a cracked stone or a repainted bubble stays in it.
            if (bubble->IsShown() && bubble->releaseFlag)
                Resolve(*bubble);
            if (bubble->IsShown()) {
                diamondCheckNum += bubble->diamondFlag ? 1 : 0;
                Count(bubble->bubbleColor);
            }
        }
        // The number can only go down here: 3 with 2 still shown becomes 2, but 1 with 2 shown
        // stays 1.
        diamondNum = std::min(diamondNum, diamondCheckNum);
        // Needs the finished count, from which the colours of the next bubbles are chosen.
        SetNextBubble();
        SetRandomBubbles();
        SendAll(initTutorialCallMethodList);
    }

    // Counts on in the pass itself: 2 becomes 1 in the step that resolves, and the handlers run in
    // the step after it.
    if (notExplosionTime > 0 && --notExplosionTime == 0)
        SendAll(diamondEndCallMethodList);
}

void BubbleManager::Resolve(Bubble& bubble) {
    bubble.releaseFlag = false;
    EndRandomRole(bubble);
    switch (bubble.releaseType) {
        case Release::Normal:
            return releaseBubbleOne(bubble.cell());
        case Release::Stone:
            return stoneBreakOne(bubble.cell());
        case Release::Colorful:
            return colofulBreakOne(bubble.cell());
        case Release::ColorfulFall:
            // Repainted first, so that the double that falls takes the new colour. The two parts
            // score 10 and 30.
            colofulBreakOne(bubble.cell());
            [[fallthrough]];
        case Release::Fall:
            return releaseBubbleCeilingOne(bubble.cell());
    }
}

/// Frees a cell, and puts its double where its bubble was, looking the same.
Bubble& BubbleManager::HandToDouble(Cell cell) {
    Bubble& bubble = At(cell);
    bubble.object().layer = FieldLayers::falling;
    bubble.SetShown(false);

    Bubble& twin = DoubleOf(cell);
    Seat(twin, bubble.Position());
    twin.ChangeBubbleColor(bubble.bubbleColor);
    twin.soundFlag = true;
    twin.diamondFlag = bubble.diamondFlag;
    if (twin.diamondFlag) {
        twin.ShowCollectible();
        // The collectible leaves the count here, as its bubble is hidden and the pass no longer
        // sees it.
        --diamondNum;
    } else {
        twin.HideOverlay();
    }
    return twin;
}

void BubbleManager::releaseBubbleOne(Cell cell) {
    addScore(kBurstScore);
    playParticle(cell);

    // A collectible is not destroyed with its bubble: it drops out of the field.
    Bubble& twin = HandToDouble(cell);
    if (twin.diamondFlag)
        twin.FallTweenStart();
    else
        twin.ReleaseTweenStart();
}

void BubbleManager::releaseBubbleCeilingOne(Cell cell) {
    HandToDouble(cell).FallTweenStart();
    addScore(kFallScore);
}

void BubbleManager::stoneBreakOne(Cell cell) {
    Bubble& stone = At(cell);
    // A stone with 2 lives scores 10 for the first hit and stays. The second bursts it for 10 and
    // adds 30, in two separate calls to the handlers.
    if (--stone.stoneLife > 0) {
        stone.ShowCracks();
        addScore(kCrackScore);
    } else {
        releaseBubbleOne(cell);
        addScore(kStoneBonus);
    }
}

void BubbleManager::colofulBreakOne(Cell cell) {
    playParticle(cell);
    At(cell).ChangeBubbleColor(breakColor);
    addScore(kRepaintScore);
}

void BubbleManager::addScore(int addValue) {
    // The handlers take no argument and read the points from this field, so it must be set before
    // they run. It holds the latest addition, not a total.
    addScoreValue = addValue;
    for (const ScoreHandler& handler : bubbleReleaseFuncs) {
        if (handler.owner)
            handler.run();
    }
}

/// Plays the particle of the bubble's cell, in the bubble's colours and wherever its sprite is.
void BubbleManager::playParticle(const Bubble& bubble) {
    // An empty list means that this type of bubble has no particle. Otherwise it needs an entry
    // for every colour it can have, since `at` throws beyond the end.
    const auto& materials = bubbleAttributeList.at(static_cast<size_t>(bubble.type)).particleMaterialList;
    if (!materials.empty())
        Play(*particleList.at(grid.IndexOf(bubble.cell())), materials.at(IndexOf(bubble.bubbleColor)),
             bubble);
}

void BubbleManager::playParticleNextBubble() {
    Play(*nextParticle, starBubbleParticleMaterial, *nextBubble);
}
