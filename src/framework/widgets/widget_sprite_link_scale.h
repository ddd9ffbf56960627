#pragma once

#include "engine/widgets/sprite.h"

namespace Harrow {

/// Keeps one sprite at the size of another times a rate.
class WidgetSpriteLinkScale : public engine::Component {
public:
    engine::Ref<engine::Sprite> origin;
    engine::Ref<engine::Sprite> target;
    engine::Vec2 rate{1};
    bool editor = true;  ///< Acts only while editing.

private:
    void Start() override;
    void AfterUpdate() override;
};

}  // namespace Harrow
