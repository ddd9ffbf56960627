#pragma once

#include <string_view>

#include "stages/composer/draft.h"

namespace stages {

/// Takes the `wanted` colours first, as far as there is room, and others by chance.
void ChoosePalette(Draft& draft, std::string_view wanted, int count);

/// Fills the spots with one pattern: stripes, bricks, chevrons, rings and the like.
void PaintPattern(Draft& draft, const Spots& spots);

/// Repaints what was drawn in a colour that the palette lacks.
void KeepToPalette(Draft& draft);

/// Gives each bubble that stands alone the colour of a small group beside it.
void JoinStrays(Draft& draft);

/// Lays bands of another colour across the groups of more than `largest` bubbles.
void SplitGroups(Draft& draft, size_t largest);

}  // namespace stages
