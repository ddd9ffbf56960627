#pragma once

#include <utility>

#include "engine/physics/body.h"
#include "engine/scene/object.h"

/// Takes the physics body off its object, once, at the end of its first frame.
class WidgetPanelCustom : public engine::Component {
    void AfterUpdate() override {
        if (auto* body = std::exchange(init, false) ? object().Get<engine::Body>() : nullptr)
            body->Destroy();
    }

    bool init = true;
};
