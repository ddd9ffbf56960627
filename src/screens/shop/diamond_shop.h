#pragma once

#include "engine/widgets/label.h"

/// Writes the prices of the diamond packs, in the currency of the text language.
class DiamondShop : public engine::Component {
public:
    engine::Ref<engine::Label> velue1, velue2, velue3, velue4, velue5, velue6;  ///< Smallest pack first.

    void Describe(engine::Wiring& wiring) const override;

private:
    void Start() override;
};
