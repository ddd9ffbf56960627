#pragma once

#include "engine/scene/component.h"

namespace Harrow {

/// Only a mark: in spite of its name, it does not keep its object across scenes.
class DontDestroySceneObject : public engine::Component {};

}  // namespace Harrow
