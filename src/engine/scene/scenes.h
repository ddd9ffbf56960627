#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/device/service.h"

namespace engine {

/// A scene change that has been asked for.
struct SceneLoad {
    std::string name;
    bool allowActivation = true;  ///< While it is clear, the old scene goes on.
    bool isDone = false;
};

/// The scenes that can be loaded, and the one that is.
class Scenes : public Service<Scenes> {
public:
    /// Makes a scene's objects. Their creation hooks run after it has returned.
    using Builder = std::function<void()>;

    static void Register(std::string name, Builder builder);
    static bool Has(const std::string& name);
    static std::vector<std::string> Names();

    /// Replaces the scene at the end of the first step in which the load's activation is allowed. A newer
    /// load takes the place of one that still waits. Throws for a name that is not registered.
    static std::shared_ptr<SceneLoad> Load(const std::string& name);

    /// The scene that is loaded, or being built; empty before the first.
    static const std::string& LoadedName() { return Current().loadedName; }
    static bool IsLoading() { return Current().waiting != nullptr; }

    /// The last phase of a step.
    void ActivateWaiting();

private:
    std::map<std::string, Builder> builders;
    std::shared_ptr<SceneLoad> waiting;
    std::string loadedName;
};

}  // namespace engine
