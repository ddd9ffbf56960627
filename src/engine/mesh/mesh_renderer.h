#pragma once

#include "engine/mesh/mesh.h"
#include "engine/render/atlas.h"
#include "engine/widgets/widget.h"

namespace engine {

/// Draws the mesh of its object's `MeshFilter`, flat and unlit.
class MeshRenderer : public Widget {
public:
    const Frame* material = nullptr;  ///< The picture on the mesh. Nothing is drawn without one.

    void Draw(Canvas& canvas) const override;

protected:
    virtual const Mesh* Shape() const;

    /// Where a vertex is, in this object's units.
    virtual Vec3 Place(const Mesh& shape, size_t vertex) const { return shape.vertices.at(vertex); }
};

/// Draws a mesh of its own, whose vertices follow other objects: its bones.
class SkinnedMeshRenderer : public MeshRenderer {
public:
    std::shared_ptr<const Mesh> mesh;
    std::vector<Ref<Object>> bones;

private:
    const Mesh* Shape() const override { return mesh.get(); }
    Vec3 Place(const Mesh& shape, size_t vertex) const override;
};

}  // namespace engine
