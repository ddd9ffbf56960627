#pragma once

#include "engine/scene/wiring.h"
#include "engine/widgets/label.h"
#include "engine/widgets/sprite.h"

/// One row of the trophy tab.
class TrophyIndex : public engine::Component {
public:
    engine::Ref<engine::Label> titleText;
    engine::Ref<engine::Sprite> trophy;  ///< Faded until it is won.

    void Describe(engine::Wiring& wiring) const override { wiring.Needs(titleText, trophy); }
};
