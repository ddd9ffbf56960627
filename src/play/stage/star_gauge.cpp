/*
 * Eases a bar to the share of its band that is left.
 */
#include "play/stage/star_gauge.h"

#include "engine/scene/wiring.h"
#include "play/stage/gauge_bar.h"

void StarGauge::Describe(engine::Wiring& wiring) const {
    wiring.Needs(starGaugePrefab);
}

void StarGauge::continueBubble(int bubbleNum) {
    // After a continue, a band that the new count doesn't reach keeps its value.
    if (bubbleNum > 0)
        updateBubble(bubbleNum);
}

void StarGauge::Update() {
    constexpr float kNeverQuiteEmpty = 0.00001f;
    const float share =
        (static_cast<float>(restBubble) + kNeverQuiteEmpty) / static_cast<float>(std::max(maxBubble, 1));
    EaseBar(starGaugePrefab->transform(), starGaugeDefScl.x * share);
}
