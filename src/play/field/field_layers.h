#pragma once

#include "engine/scene/layer.h"

/// The field's layers. The guide's casts see the walls and the resting bubbles. The shot touches only
/// `target`, the one bubble that the guide has marked, so it always lands where the guide said.
struct FieldLayers {
    static inline const engine::Layer wall = engine::Layer::Named("Wall");
    static inline const engine::Layer bubble = engine::Layer::Named("Bubble");
    static inline const engine::Layer target = engine::Layer::Named("TargetBubble");
    static inline const engine::Layer shot = engine::Layer::Named("NextBubble");
    static inline const engine::Layer falling = engine::Layer::Named("FallBubble");
    static inline const engine::Layer dot = engine::Layer::Named("RayBubble");

    /// A trigger here bursts when the shot passes through it.
    static inline const engine::Layer transparent = engine::Layer::Named("TransparentBubble");
};
