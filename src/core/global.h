#pragma once

#include <string>

#include "engine/scene/ref.h"

class SaveData;
class SceneManager;

/// What every part of the game may know about this run.
struct Global {
    static inline engine::Ref<SaveData> behaviour;
    static inline engine::Ref<SceneManager> scene;  ///< The loaded scene's in-scene switcher, if it has one.
    static inline std::string deviceId;             ///< Issued by the game server; empty until it has been.
    static inline std::string country;
};
