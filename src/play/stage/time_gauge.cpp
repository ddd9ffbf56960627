/*
 * Drains a clock, and shows it as a bar, a percentage and a fading label for added time.
 */
#include "play/stage/time_gauge.h"

#include <fmt/core.h>

#include <algorithm>

#include "engine/device/time.h"
#include "engine/scene/wiring.h"
#include "play/stage/gauge_bar.h"

void TimeGauge::Describe(engine::Wiring& wiring) const {
    wiring.Needs(timeGaugePrefab, restTimeLabel, addTimeLabel);
}

void TimeGauge::AddTime(float time) {
    if (time < 1)
        return;
    addTime = time;
    // This can pass `maxTime` until the next `Update` cuts it: 95 plus 10 ends at 100, though the
    // label says +10.
    restTime += time;
    addTimeLabelAlpha = 1;
}

void TimeGauge::Update() {
    if (!stop)
        restTime -= speed * engine::Time::kDelta;
    restTime = std::clamp(restTime, 0.0f, maxTime);

    FadeAddTime();
    // The small addition keeps the scale above 0 when the time is out.
    EaseBar(timeGaugePrefab->transform(), timeGaugeDefScl.x * (restTime + 0.01f) / maxTime);
    restTimeLabel->SetText(fmt::format("{}%", static_cast<int>(restTime * 100 / maxTime)));
}

void TimeGauge::FadeAddTime() {
    addTimeLabelAlpha = std::max(addTimeLabelAlpha - labelFadeSpeed * engine::Time::kDelta, 0.0f);
    addTimeLabel->SetAlpha(addTimeLabelAlpha);
    addTimeLabel->SetText(addTimeLabelAlpha > 0 ? fmt::format("+{}", static_cast<int>(addTime)) : "");
}
