#pragma once

#include <string>
#include <string_view>

#include "core/rank_row.h"
#include "engine/widgets/label.h"
#include "engine/widgets/sprite.h"

/// One row of a ranking. A list is made of copies of one hidden row.
class RankingIndex : public engine::Component {
public:
    engine::Ref<engine::Label> playerName;
    engine::Ref<engine::Label> rank;
    engine::Ref<engine::Label> date;
    engine::Ref<engine::Label> point;
    engine::Ref<engine::Label> country;
    engine::Ref<engine::Sprite> countrySprite;  ///< Of the atlas `Flags`.
    engine::Ref<engine::Sprite> medal;

    /// Holds nothing but flags, by lower-case country code, so a server's code can select nothing else.
    static const engine::Atlas& Flags();

    /// "1st", "2nd", "11th", "21st".
    static std::string Ordinal(int number);

    /// A shown copy of this row, `distance` below it.
    RankingIndex& CopyBelow(float distance) const;

    /// Shows the entry at `position`, from 0, with its points between the two texts.
    void Fill(int position, const RankRow& entry, std::string_view pointPrefix,
              std::string_view pointSuffix = {});

    void Describe(engine::Wiring& wiring) const override;
};
