/*
 * Gives a row its title and value labels, which RecordManager fills after cloning the row from a
 * template.
 */
#pragma once

#include "engine/scene/wiring.h"
#include "engine/widgets/label.h"

/// One row of the record tab.
class RecordIndex : public engine::Component {
public:
    engine::Ref<engine::Label> titleText;
    engine::Ref<engine::Label> valueText;

    void Describe(engine::Wiring& wiring) const override { wiring.Needs(titleText, valueText); }
};
