/*
 * Turns the bow to the field's aim in each update and advances the animations of the bow and the
 * stock holder.
 */
#include "play/field/archery.h"

#include <glm/trigonometric.hpp>

#include "engine/scene/wiring.h"
#include "play/field/bubble_manager.h"

void Archery::Describe(engine::Wiring& wiring) const {
    wiring.Needs(sprite, stockSprite, bubbleManager);
}

void Archery::Update() {
    // The aim is in radians from the x axis, while the bow's art points up: an aim of pi / 2 gives
    // 90 - 90 = 0, no turn.
    sprite->object().Parent()->transform().SetAngles({0, 0, glm::degrees(bubbleManager->angleArchery) - 90});
    UpdateSprite();
    UpdateStockSprite();
}
