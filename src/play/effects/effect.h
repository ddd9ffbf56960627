#pragma once

#include <string>
#include <vector>

#include "engine/tween/widget_tween.h"
#include "engine/widgets/sprite.h"

/// A combo's label: the picture for its size pops in, and then its colour plays.
class Effect : public engine::Component {
public:
    struct EffectLevel {
        int combo = 0;  ///< The smallest combo that earns it.
        std::string spriteName;
    };

    std::vector<EffectLevel> effectLevel;  ///< In ascending order.
    engine::Ref<engine::Sprite> sprite;
    engine::Ref<engine::ColorTween> color;

    /// Shows the highest level that the combo reaches, if any.
    void TweenEffect(int combo);

    static void Receivers(engine::ReceiverTable<Effect>& on);

private:
    void FinishScale();
};
