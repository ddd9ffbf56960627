#pragma once

#include <string>
#include <vector>

#include "engine/widgets/sprite.h"

/// Shows a run of numbered sprites once, and comes to rest on the first.
class FlipBook {
public:
    FlipBook(std::string prefix, std::vector<int> animeSpriteNoArray, float animeTime)
        : prefix(std::move(prefix)),
          animeSpriteNoArray(std::move(animeSpriteNoArray)),
          animeTime(animeTime) {}

    void Start(engine::Sprite& sprite);
    void Advance(engine::Sprite& sprite);

private:
    void Show(engine::Sprite& sprite) const;

    std::string prefix;
    std::vector<int> animeSpriteNoArray;
    float animeTime;  ///< Seconds for each sprite.
    bool animeFlag = false;
    float animeTimer = 0;
    size_t animeIndex = 0;
};
