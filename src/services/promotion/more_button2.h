#pragma once

#include "engine/scene/component.h"

/// A button that takes its click and does nothing.
class MoreButton2 : public engine::Component {
public:
    void OnClick() {}

    static void Receivers(engine::ReceiverTable<MoreButton2>& on) { on("OnClick", &MoreButton2::OnClick); }
};
