#pragma once

#include <string>

#include "engine/widgets/sprite.h"

namespace Harrow {

/// Swaps a sprite between two pictures on a click. A sprite that shows neither is left alone.
class WidgetToggleSprite : public engine::Component {
public:
    engine::Ref<engine::Sprite> target;
    std::string on;
    std::string off;

    void OnClick();

    static void Receivers(engine::ReceiverTable<WidgetToggleSprite>& table);
};

}  // namespace Harrow
