#pragma once

#include "core/scene/android_back_button_custom.h"
#include "engine/scene/wiring.h"

/// The back key of the stage map. It waits for a motion as taps do: leaving in the middle of one would lose
/// the gift of a stage that is opening, or spend a life on a stage that is never played.
class MapBackButton : public AndroidBackButtonCustom {
public:
    engine::Ref<engine::Object> animeFilter;

    void Execute() override {
        if (!animeFilter->IsActive())
            AndroidBackButtonCustom::Execute();
    }

    void Describe(engine::Wiring& wiring) const override { wiring.Needs(animeFilter); }
};
