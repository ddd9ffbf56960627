#pragma once

#include "core/scene/scene_manager2.h"

/// Leaves the boot scene for the title, on its second frame: the loader needs the first to claim its place.
class StartManager : public engine::Component {
    void Update() override {
        if (frame++ == 1)
            SceneManager2::instance->Load("Title");
    }

    int frame = 0;
};
