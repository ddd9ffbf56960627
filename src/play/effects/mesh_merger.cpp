/*
 * Builds one skinned mesh from several mesh filters. Each source's vertices are bound wholly to
 * one bone, which is the source's own object, so moving that object moves its part.
 */
#include "play/effects/mesh_merger.h"

#include "engine/scene/object.h"

namespace {

/// Adds a part, with a bone of its own.
void Append(engine::Mesh& whole, const engine::Mesh& part) {
    // Indices are shifted by the vertices already there, so this must come before the part's
    // vertices are added. After a part of 4 vertices, index 2 becomes 6.
    for (const int index : part.triangles)
        whole.triangles.push_back(index + static_cast<int>(whole.vertices.size()));
    whole.vertices.insert(whole.vertices.end(), part.vertices.begin(), part.vertices.end());
    whole.normals.insert(whole.normals.end(), part.normals.begin(), part.normals.end());
    whole.uv.insert(whole.uv.end(), part.uv.begin(), part.uv.end());

    // A part that lacks some must not shift those of the parts after it.
    const size_t count = whole.vertices.size();
    whole.normals.resize(count, engine::Vec3(0));
    whole.uv.resize(count, engine::Vec2(0));

    // Growing the list fills only the new entries, so earlier parts keep their bones. The bone
    // number is read before the new bind pose is added, which makes the first part's bone 0.
    whole.boneWeights.resize(count, {.bone = static_cast<int>(whole.bindPoses.size()), .weight = 1});
    whole.bindPoses.emplace_back(1.0f);
}

}  // namespace

void MeshMerger::Regist(const std::vector<engine::Component*>& components) {
    if (meshFilters.empty()) {
        for (engine::Component* component : components)
            meshFilters.emplace_back(dynamic_cast<engine::MeshFilter*>(component));
    }

    engine::Mesh merged{.name = object().name};
    std::vector<engine::Ref<engine::Object>> bones;
    for (const auto& source : meshFilters) {
        if (const auto* renderer = source->object().Get<engine::MeshRenderer>(); renderer && !material)
            material = renderer->material;
        // Append adds one bind pose and the next line one bone, so both lists must keep the same
        // order.
        Append(merged, *source->mesh);
        bones.emplace_back(source->object());
    }

    auto& skin = object().Add<engine::SkinnedMeshRenderer>();
    skin.mesh = std::make_shared<engine::Mesh>(std::move(merged));
    skin.bones = std::move(bones);
    object().Get<engine::MeshRenderer>()->material = material;
}
