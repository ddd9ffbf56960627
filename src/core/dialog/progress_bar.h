#pragma once

#include "engine/scene/component.h"

/// A spinner: it turns its object clockwise, once a second.
class ProgressBar : public engine::Component {
public:
    static constexpr float SPEED = -1;  ///< Turns a second.

    void Stop() { start = false; }
    void ReStart() { start = true; }

    static void Receivers(engine::ReceiverTable<ProgressBar>& on);

private:
    void Start() override { ReStart(); }
    void Update() override;

    bool start = false;
};
