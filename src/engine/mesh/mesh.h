#pragma once

#include <glm/mat4x4.hpp>

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/geometry.h"

namespace engine {

/// Textured triangles. Normals, texture coordinates and bone weights go with the vertex of the same index.
struct Mesh {
    /// How far a vertex follows a bone. For the rest, it stays with the renderer's object.
    struct BoneWeight {
        int bone = 0;
        float weight = 0;
    };

    std::string name;
    std::vector<Vec3> vertices;
    std::vector<Vec3> normals;
    std::vector<BoneWeight> boneWeights;
    std::vector<Vec2> uv;              ///< From the picture's bottom left, (0, 0), to its top right, (1, 1).
    std::vector<int> triangles;        ///< Three vertex indices each.
    std::vector<glm::mat4> bindPoses;  ///< For each bone, from the mesh's space to the bone's.
};

/// Gives its object a mesh.
class MeshFilter : public Component {
public:
    std::shared_ptr<const Mesh> mesh = std::make_shared<Mesh>();
};

}  // namespace engine
