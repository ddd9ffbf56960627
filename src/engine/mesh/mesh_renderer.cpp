/*
 * Draws a mesh as textured triangles. Draw asks the virtual Shape for the mesh and the virtual
 * Place for each corner's position, so the skinned renderer changes only those two.
 */
#include "engine/mesh/mesh_renderer.h"

#include <glm/common.hpp>

#include <array>

#include "engine/render/canvas.h"
#include "engine/scene/object.h"

namespace engine {

void MeshRenderer::Draw(Canvas& canvas) const {
    const Mesh* shape = Shape();
    if (!shape || !material || !material->texture)
        return;

    const Rect& picture = material->pixels;
    // uv.y runs from the picture's Top() to its y: with Top() 300 and y 200, 0.25 reads from 275.
    const auto corner = [&](size_t vertex) {
        const Vec2 uv = vertex < shape->uv.size() ? shape->uv[vertex] : Vec2(0);
        return Canvas::Corner{
            Place(*shape, vertex),
            {glm::mix(picture.x, picture.Right(), uv.x), glm::mix(picture.Top(), picture.y, uv.y)}};
    };
    const std::vector<int>& indices = shape->triangles;
    // One or two indices left over at the end are ignored.
    for (size_t i = 0; i + 2 < indices.size(); i += 3) {
        const std::array corners{corner(indices[i]), corner(indices[i + 1]), corner(indices[i + 2])};
        canvas.Polygon(*material->texture, corners, color);
    }
}

const Mesh* MeshRenderer::Shape() const {
    const auto* filter = object().Get<MeshFilter>();
    return filter ? filter->mesh.get() : nullptr;
}

Vec3 SkinnedMeshRenderer::Place(const Mesh& shape, size_t vertex) const {
    const auto [index, weight] = shape.boneWeights.at(vertex);
    const Ref<Object>& bone = bones.at(index);
    if (!bone)
        return Vec3(0);  // The part that followed it shrinks to nothing.

    const Vec3 atRest = shape.vertices.at(vertex);
    // The bind pose takes the vertex into the bone's space, the bone's present transform into the
    // world, and ToLocal back into this object's.
    const Vec3 onBone = shape.bindPoses.at(index) * glm::vec4(atRest, 1);
    return glm::mix(atRest, transform().ToLocal(bone->transform().ToWorld(onBone)), weight);
}

}  // namespace engine
