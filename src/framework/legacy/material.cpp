/*
 * Supplies blank materials, and mesh objects that stay next to invisible until a caller dresses
 * them.
 */
#include "framework/legacy/material.h"

#include <utility>

#include "engine/mesh/mesh_renderer.h"

namespace UtilityOld {

engine::Frame GetUnlitAlpha() {
    return {};
}

engine::Frame CreateTextureMaterial() {
    return GetUnlitAlpha();
}

engine::Object& CreateTextureMaterial(std::string name, engine::Object* parent) {
    constexpr float kUnseenScale = 0.0001f;
    engine::Object& object = engine::Object::Create(std::move(name), parent);
    object.Add<engine::MeshRenderer>();
    // Until a textured material is set, `GetTextureObjectScale` counts this object as nothing.
    object.transform().SetScale(engine::Vec3(kUnseenScale));
    return object;
}

}  // namespace UtilityOld
