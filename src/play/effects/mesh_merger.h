#pragma once

#include <vector>

#include "engine/mesh/mesh_renderer.h"

/// Joins the meshes of several objects into one, in which each part still follows its own object.
class MeshMerger : public engine::Component {
public:
    std::vector<engine::Ref<engine::MeshFilter>> meshFilters;
    const engine::Frame* material = nullptr;  ///< Without one, that of the first source that has one.

    /// Adds the renderer of the joined mesh to this object. `components` are the sources, unless the scene
    /// has named some. The sources are left as they are.
    void Regist(const std::vector<engine::Component*>& components);
};
