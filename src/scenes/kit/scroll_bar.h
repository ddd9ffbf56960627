#pragma once

#include "engine/widgets/scroll_panel.h"
#include "engine/widgets/sprite.h"

namespace scenes {

/// The thumb beside a list, which shows how much of it is in view, and where. It hides when all of it is.
class ScrollBar : public engine::Component {
public:
    engine::Ref<engine::ScrollPanel> list;
    engine::Ref<engine::Sprite> thumb;
    float trackLength = 0;  ///< Upright, and centred on this object.

    void Describe(engine::Wiring& wiring) const override;

private:
    void AfterUpdate() override;
};

}  // namespace scenes
