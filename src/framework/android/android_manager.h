#pragma once

#include "framework/basic/singleton.h"

namespace Harrow::Android {

/// Marks the object that carries the bridge components from scene to scene.
class AndroidManager : public SingletonDontDestroy<AndroidManager> {};

}  // namespace Harrow::Android
