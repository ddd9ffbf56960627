#include "core/sound.h"
#include "engine/device/random.h"
#include "play/field/bubble_manager.h"

namespace {

constexpr std::string_view kBreakBubbleSprite = "block_26_1";

/// Shows a bubble's sprite away from its slot, and lets it slide home.
void SlideIn(Bubble& bubble, engine::Vec2 from) {
    bubble.SwapTweenStop();
    // The sprite's place is relative to its bubble: for a bubble at x 5 and a start at x 2 it gets
    // -3, and the slide then ends at 0.
    bubble.sprite->transform().MoveTo(from - bubble.Position());
    bubble.SwapTweenStart(0, 0);
}

}  // namespace

BubbleManager::Colors BubbleManager::PresentColors() const {
    Colors colors;
    // The first five kinds are the plain colours, so the index is the kind: counts of 3, 0, 1, 0,
    // 0 give Red and Green.
    for (size_t color = 0; color < normalBubbleNum; ++color) {
        if (bubbleNum[color] > 0)
            colors.push_back(static_cast<Kind>(color));
    }
    return colors;
}

// Each colour has one entry in the list, however many bubbles wear it. With no plain colour left
// there is nothing to pick from, and the fallback stands.
Kind BubbleManager::DrawOr(Kind fallback) const {
    const Colors colors = PresentColors();
    return colors.empty() ? fallback : engine::Random().Pick(colors);
}

Kind BubbleManager::GetRandomBubbles() const {
    return DrawOr(nextBubble->bubbleColor);
}

// A colour may have left the field since it was drawn, so it is checked again before it is reused.
Kind BubbleManager::KeepOrDraw(Kind kind) const {
    return bubbleNum[IndexOf(kind)] > 0 ? kind : DrawOr(kind);
}

void BubbleManager::Seat(Bubble& bubble, engine::Vec2 slot) const {
    bubble.Rest();
    bubble.transform().MoveTo(slot);
    bubble.SetShown(true);
}

void BubbleManager::initNextBubble() {
    Seat(*nextBubble, nextBubblePos);
    Seat(*nextNextBubble, nextNextBubblePos);
    nextBubble->ChangeBubbleColor(DrawOr(nextBubble->bubbleColor));
    nextNextBubble->ChangeBubbleColor(DrawOr(nextNextBubble->bubbleColor));
}

void BubbleManager::SupplementNextBubble() {
    Seat(*nextBubbleBuff, nextBubblePos);
    // Takes over the waiting colour, so this has to come before that bubble draws a new one below.
    nextBubbleBuff->ChangeBubbleColor(KeepOrDraw(nextNextBubble->bubbleColor));
    SlideIn(*nextBubbleBuff, nextNextBubblePos);

    nextNextBubble->SwapTweenStop();
    nextNextBubble->ChangeBubbleColor(DrawOr(nextNextBubble->bubbleColor));
}

void BubbleManager::SetNextBubble() {
    bShoot = false;
    nextBubbleBuff->SetShown(false);
    Seat(*nextBubble, nextBubblePos);
    nextBubble->ChangeBubbleColor(KeepOrDraw(nextBubbleBuff->bubbleColor));
    nextNextBubble->SwapTweenStop();
    nextNextBubble->ChangeBubbleColor(KeepOrDraw(nextNextBubble->bubbleColor));

    // One that was armed after the landing is still to be fired.
    if (starBubbleFlag)
        SetStarBubble();
}

void BubbleManager::SwapNextBubble() {
    // The two can trade only while the shot is still in its slot and is no star.
    if (!createSuccess || bShoot || starBubbleFlag)
        return;
    swapFlag = true;
    const Kind shot = nextBubble->bubbleColor;
    nextBubble->ChangeBubbleColor(nextNextBubble->bubbleColor);
    nextNextBubble->ChangeBubbleColor(shot);
    SlideIn(*nextBubble, nextNextBubblePos);
    SlideIn(*nextNextBubble, nextBubblePos);
    SendAll(initTutorialCallMethodList);
    archery->StartstockAnimation();
    PlayUnlessMuted(*swapSound);
}

void BubbleManager::SetStarBubble() {
    // Only the flag and the sprite change; `bubbleColor` keeps the colour beneath.
    starBubbleFlag = true;
    nextBubble->sprite->SetName(kBreakBubbleSprite);
}
