#pragma once

#include "engine/widgets/hit_area.h"
#include "engine/widgets/sprite.h"

namespace Harrow {

/// Keeps a hit area centred on a sprite, at the sprite's size times a rate.
class WidgetSpriteCollider : public engine::Component {
public:
    engine::Ref<engine::Sprite> sprite;
    engine::Ref<engine::HitArea> collider;
    engine::Vec2 rate{1};
    bool editor = false;  ///< Leaves the hit area to be set by hand.

private:
    void Start() override;
    void Update() override;
};

}  // namespace Harrow
