#pragma once

#include <cstdint>
#include <optional>

#include "engine/runtime.h"
#include "stages/layout.h"

namespace stages {

/// The real field, in an engine of its own, for the bot to play on by touch.
class Range {
public:
    Range();

    /// The shots that the bot takes to clear the layout. Nothing when the field is lost, or `mostShots` are
    /// not enough. The same seed gives the same play.
    std::optional<int> Play(const Layout& layout, uint64_t seed, int mostShots);

private:
    engine::Runtime runtime;
};

}  // namespace stages
