#pragma once

#include "bake/sound/samples.h"

namespace bake {

/// What a soft room gives back of `input`, without the input itself. It falls by 60 dB in `seconds`, and
/// carries about as much energy as the input, however large the room.
Stereo Reverberate(Signal input, double seconds);

}  // namespace bake
