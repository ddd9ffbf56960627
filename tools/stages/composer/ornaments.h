#pragma once

#include "stages/composer/draft.h"

namespace stages {

/// Puts collectibles into coloured bubbles, in mirrored pairs and well apart.
void PlaceCollectibles(Draft& draft);

/// Puts a few of one special where it matters most; none if there is no fit place. What no burst removes
/// stays off the roof and away from its like, so it can always be dropped and never walls anything in.
void PlaceSpecial(Draft& draft, char special);

}  // namespace stages
