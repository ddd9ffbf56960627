#pragma once

#include "bake/sound/samples.h"
#include "bake/sound/score.h"

namespace bake {

/// Plays a score at its loudness. A one-shot ends when it has died away; a loop ends on its last beat, and
/// what still rings then is heard over its start. Throws if the sound is silent, clips, or clicks at an end.
Stereo MixDown(const Score& score);

}  // namespace bake
