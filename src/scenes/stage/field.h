#pragma once

#include "play/field/bubble_manager.h"
#include "scenes/kit/node.h"

namespace scenes {

/// The bubble field with its roof, floor and launcher, as every play scene has it. Its widgets share the
/// panel of `ui`, at depths up to 22.
BubbleManager& AddField(Node ui);

}  // namespace scenes
