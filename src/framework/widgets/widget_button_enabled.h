#pragma once

#include "engine/scene/component.h"

namespace Harrow {

/// Enables or disables another component on a click.
class WidgetButtonEnabled : public engine::Component {
public:
    engine::Ref<engine::Component> behaviour;
    bool _enabled = false;  ///< What a click makes of `behaviour`.

    void OnClick() {
        if (behaviour)
            behaviour->SetEnabled(_enabled);
    }

    static void Receivers(engine::ReceiverTable<WidgetButtonEnabled>& on) {
        on("OnClick", &WidgetButtonEnabled::OnClick);
    }
};

}  // namespace Harrow
