#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/geometry.h"

namespace drive {

/// What is on the screen, from back to front.
struct Look {
    struct Label {
        std::string path;
        std::string text;
    };

    struct Sprite {
        std::string path;
        std::string name;
    };

    /// Something that answers a click, and a point where a tap would reach it now.
    struct Button {
        std::string path;
        engine::Vec2 at;
    };

    std::string scene;
    std::vector<Label> labels;
    std::vector<Sprite> sprites;
    std::vector<Button> buttons;

    static Look AtScene();

    // Each finds the frontmost one whose path ends in the given names, such as "Window/Close", or null.
    const Label* FindLabel(std::string_view pathEnd) const;
    const Sprite* FindSprite(std::string_view pathEnd) const;
    const Button* FindButton(std::string_view pathEnd) const;

    bool ShowsText(std::string_view text) const;
    bool ShowsSprite(std::string_view name) const;
};

}  // namespace drive
