#pragma once

#include <string_view>

#include "engine/scene/object.h"

/// Writes "x" and the count on the label at a path of the scene. Returns that object, if there is one.
engine::Object* ShowItemCount(std::string_view path, int count);
