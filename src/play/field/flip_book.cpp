/*
 * Steps a sprite through numbered names, with `Start` showing the first and each `Advance` adding
 * one time step.
 */
#include "play/field/flip_book.h"

#include "engine/device/time.h"

void FlipBook::Start(engine::Sprite& sprite) {
    animeFlag = true;
    animeTimer = 0;
    animeIndex = 0;
    Show(sprite);
}

void FlipBook::Advance(engine::Sprite& sprite) {
    if (!animeFlag)
        return;
    animeTimer += engine::Time::kDelta;
    if (animeTimer < animeTime)
        return;
    animeTimer = 0;
    // With three sprites the index runs 0, 1, 2, 0, and the return to 0 ends the run.
    animeIndex = (animeIndex + 1) % animeSpriteNoArray.size();
    animeFlag = animeIndex != 0;
    Show(sprite);
}

void FlipBook::Show(engine::Sprite& sprite) const {
    sprite.SetName(prefix + std::to_string(animeSpriteNoArray[animeIndex]));
}
