#pragma once

#include "engine/scene/transform.h"

/// One step of a gauge: its bar's x scale covers a tenth of the way to `target`.
inline void EaseBar(engine::Transform& bar, float target) {
    engine::Vec3 scale = bar.Scale();
    scale.x += (target - scale.x) / 10;
    bar.SetScale(scale);
}
