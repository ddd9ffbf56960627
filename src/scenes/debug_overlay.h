#pragma once

namespace scenes {

/// Memory use, frame rate and the log, over every scene for the whole run.
void BuildDebugOverlay();

}  // namespace scenes
