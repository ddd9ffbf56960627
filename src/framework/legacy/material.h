#pragma once

#include <string>

#include "engine/render/atlas.h"
#include "engine/scene/object.h"

// Every mesh is drawn unlit and with alpha, so a material is no more than its picture.
namespace UtilityOld {

/// A material that has no texture yet. It must outlive the renderers that use it.
engine::Frame GetUnlitAlpha();
engine::Frame CreateTextureMaterial();

/// A new object with a mesh renderer, too small to be seen until it is given a picture and a scale.
engine::Object& CreateTextureMaterial(std::string name, engine::Object* parent = nullptr);

}  // namespace UtilityOld
