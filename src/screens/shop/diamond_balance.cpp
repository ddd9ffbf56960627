/*
 * Compares the saved diamonds with the number last shown at each update, then rewrites the label.
 */
#include "screens/shop/diamond_balance.h"

#include "core/save/save_data.h"
#include "engine/scene/wiring.h"

void DiamondBalance::Describe(engine::Wiring& wiring) const {
    wiring.Needs(label);
    wiring.Sends(onGain.target, onGain.methodName);
}

void DiamondBalance::AfterUpdate() {
    // This must come before Show, which overwrites shown: 10 to 15 sends onGain, 15 to 10 does
    // not.
    if (SaveData::instance->data.diamondPoint > shown)
        onGain.Send();
    Show();
}

void DiamondBalance::Show() {
    shown = SaveData::instance->data.diamondPoint;
    label->SetText(std::to_string(shown));
}
