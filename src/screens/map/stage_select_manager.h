#pragma once

#include "engine/scene/component.h"

/// Runs the stage map.
class StageSelectManager : public engine::Component {
public:
    /// The next map to be built shows the current stage opening.
    static inline bool autoNextStageOpen = false;

    static void SetNextStageMotion() { autoNextStageOpen = true; }
};
