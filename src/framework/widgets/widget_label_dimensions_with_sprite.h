#pragma once

#include "engine/widgets/label.h"
#include "engine/widgets/sprite.h"

namespace Harrow {

/// While editing, keeps a label at the size of a sprite times a rate. In the game it does nothing.
class WidgetLabelDimensionsWithSprite : public engine::Component {
public:
    engine::Ref<engine::Label> label;
    engine::Ref<engine::Sprite> sprite;
    engine::Vec2 rate{1};

private:
    void Start() override;
    void Update() override;
};

}  // namespace Harrow
