#pragma once

#include "core/call_method.h"
#include "engine/widgets/label.h"

/// Keeps the player's diamonds on a label.
class DiamondBalance : public engine::Component {
public:
    engine::Ref<engine::Label> label;
    CallMethod onGain;  ///< Sent when they grow while it is shown.

    void Describe(engine::Wiring& wiring) const override;

private:
    void OnEnable() override { Show(); }
    void AfterUpdate() override;

    void Show();

    int shown = 0;
};
