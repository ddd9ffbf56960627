/*
 * Writes six pack prices once, at the start, pairing each label with the pack at the same index.
 */
#include "screens/shop/diamond_shop.h"

#include <fmt/core.h>

#include <array>

#include "core/language.h"
#include "engine/scene/wiring.h"
#include "services/purchase/diamond_pack.h"

void DiamondShop::Describe(engine::Wiring& wiring) const {
    wiring.Needs(velue1, velue2, velue3, velue4, velue5, velue6);
}

void DiamondShop::Start() {
    const std::array labels{velue1, velue2, velue3, velue4, velue5, velue6};
    for (size_t i = 0; i < labels.size(); ++i) {
        const DiamondPack& pack = kDiamondPacks[i];
        // Cents are split by hand and padded to two digits, so 1999 gives 19.99 and 505 gives
        // 5.05.
        labels[i]->SetText(IsTextJapanese() ? fmt::format("￥{}", pack.yen)
                                            : fmt::format("＄{}.{:02}", pack.cents / 100, pack.cents % 100));
    }
}
