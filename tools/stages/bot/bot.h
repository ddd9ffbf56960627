#pragma once

#include <cstdint>

#include "engine/device/random.h"
#include "play/field/bubble_manager.h"

namespace stages {

/// A player who errs as people do: sometimes it takes the second-best shot, and its aim wobbles. It uses no
/// items and does not count its shots, so one play tells how it would fare under every allowance.
class Bot {
public:
    struct Move {
        bool swaps = false;
        engine::Vec2 heading{0, 1};
    };

    explicit Bot(uint64_t seed) : random(~seed) {}

    Move Choose(const BubbleManager& field);

private:
    float Wobble();

    engine::RandomStream random;
};

}  // namespace stages
