#pragma once

#include "engine/mesh/mesh_renderer.h"

namespace Harrow {

/// Draws a mesh in front of every widget, along with all other meshes that share its material.
class WidgetRenderFront : public engine::Component {
public:
    static constexpr int RenderQueue = 10000;

    engine::Ref<engine::MeshRenderer> _renderer;  ///< Its own object's, unless it is set.

private:
    void OnEnable() override;
    void Update() override;
};

}  // namespace Harrow
