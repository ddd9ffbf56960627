#pragma once

#include <string>
#include <vector>

#include "engine/widgets/sprite.h"

/// Shows a run of numbered sprites once, and comes to rest on the first.
class FlipBook {
public:
    FlipBook(std::string prefix, std::vector<int> spriteNoArray, float frameTime)
        : prefix(std::move(prefix)), spriteNoArray(std::move(spriteNoArray)), frameTime(frameTime) {}

    void Start(engine::Sprite& sprite);
    void Advance(engine::Sprite& sprite);

private:
    void Show(engine::Sprite& sprite) const;

    std::string prefix;
    std::vector<int> spriteNoArray;
    float frameTime;
    bool running = false;
    float timer = 0;
    size_t index = 0;
};
