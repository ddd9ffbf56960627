#pragma once

#include <string>
#include <vector>

#include "drive/driver.h"

namespace drive {

/// Loads every scene in turn, letting each settle, as a player who went everywhere again and again would.
class SceneTour {
public:
    /// What the scene's tree holds, kept objects included.
    struct Census {
        int objects = 0;
        int components = 0;
        bool operator==(const Census&) const = default;
    };

    explicit SceneTour(Driver& game);

    /// Visits every scene so many times over, in the same order, so that each tour ends where the last did.
    void Go(int tours);

    /// How many scene changes one tour makes.
    int Length() const { return static_cast<int>(scenes.size()); }
    const std::vector<std::string>& Scenes() const { return scenes; }

    /// Loads one scene and lets it settle.
    void Visit(const std::string& scene);

    static Census Count();

private:
    Driver& game;
    std::vector<std::string> scenes;
};

}  // namespace drive
