#pragma once

#include "engine/scene/object.h"
#include "engine/widgets/label.h"

/// The clock of the timed modes: a bar that drains, its percentage, and the time that was just added.
class TimeGauge : public engine::Component {
public:
    engine::Ref<engine::Object> timeGaugePrefab;  ///< The bar, at its full length.
    engine::Ref<engine::Label> restTimeLabel;
    engine::Ref<engine::Label> addTimeLabel;

    float maxTime = 100;
    float restTime = 0;
    float speed = 0.01f;  ///< What it loses in a second.
    bool stop = false;
    float labelFadeSpeed = 0.5f;

    /// Less than 1 is nothing.
    void AddTime(float time);

    void Describe(engine::Wiring& wiring) const override;

private:
    void OnCreate() override { timeGaugeDefScl = timeGaugePrefab->transform().Scale(); }
    void OnEnable() override { restTime = maxTime; }
    void Update() override;

    void FadeAddTime();

    engine::Vec3 timeGaugeDefScl{1};
    float addTime = 0;
    float addTimeLabelAlpha = 0;
};
