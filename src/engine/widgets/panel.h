#pragma once

#include <optional>

#include "engine/render/camera.h"
#include "engine/scene/component.h"

namespace engine {

/// Groups the widgets on and below its object: they stack, fade and are clipped together.
class Panel : public Component {
public:
    /// Added to the order of the panel above it. A higher panel covers a lower one whatever the widgets'
    /// depths are; of two equal ones, the later in the tree does.
    int order = 0;

    float alpha = 1;

    /// In its object's units. Nothing is drawn or touched outside it.
    std::optional<Rect> clip;

    /// Without one, it is seen as the panel above it is, or through the main camera.
    Ref<Camera> camera;

    explicit Panel(int order = 0) : order(order) {}
};

}  // namespace engine
