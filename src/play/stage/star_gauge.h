#pragma once

#include "engine/scene/object.h"

/// The bar of one star's band of shots.
class StarGauge : public engine::Component {
public:
    engine::Ref<engine::Object> starGaugePrefab;  ///< The bar, built full.

    /// Makes the band this many shots wide, and full. One that has no width stays empty.
    void setBubble(int bubbleNum) { maxBubble = restBubble = std::max(bubbleNum, 0); }
    void updateBubble(int bubbleNum) { restBubble = std::clamp(bubbleNum, 0, maxBubble); }
    void continueBubble(int bubbleNum);

    void Describe(engine::Wiring& wiring) const override;

private:
    void OnCreate() override { starGaugeDefScl = starGaugePrefab->transform().Scale(); }
    void Update() override;

    int maxBubble = 0;
    int restBubble = 0;
    engine::Vec3 starGaugeDefScl{1};
};
