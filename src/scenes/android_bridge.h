#pragma once

namespace scenes {

/// Adds the object through which the game reaches the Android plug-in. It outlives its scene.
void AddAndroidBridge();

}  // namespace scenes
