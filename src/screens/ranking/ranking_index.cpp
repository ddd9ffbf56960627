/*
 * Fills one row of a ranking from an entry. The list clones a hidden row with `CopyBelow` and then
 * calls `Fill` on the copy, which passes the entry's name, date and country code through
 * `OneLine`.
 */
#include "screens/ranking/ranking_index.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>

#include "engine/scene/wiring.h"
#include "engine/widgets/text_layout.h"
#include "framework/basic/string.h"

namespace {

constexpr std::array kMedals{"medal_gold", "medal_silver", "medal_bronze"};
constexpr const char* kNoMedal = "medal_plain";

/// Empty for an unknown country.
std::string FlagOf(const std::string& countryCode) {
    // The atlas is searched in lower case, so "JP" and "jp" find the same flag.
    const std::string code = Harrowmere::Basic::String::ToLower(countryCode);
    return RankingIndex::Flags().Find(code) ? code : "";
}

}  // namespace

const engine::Atlas& RankingIndex::Flags() {
    return engine::Atlas::Named("flags");
}

std::string RankingIndex::Ordinal(int number) {
    constexpr std::array kEndings{"th", "st", "nd", "rd"};
    // The last digit picks the ending, except in the teens: 23 gives "23rd", but 112 has a 1 in
    // its tens and gives "112th". Digits from 4 up fall back to "th".
    const int units = number % 10;
    const bool isTeen = number / 10 % 10 == 1;
    return fmt::format("{}{}", number, kEndings.at(isTeen || units >= std::ssize(kEndings) ? 0 : units));
}

RankingIndex& RankingIndex::CopyBelow(float distance) const {
    engine::Object& copy = object().Clone();
    copy.transform().MoveTo(engine::Vec2(transform().Position()) - engine::Vec2(0, distance));
    // The copy is hidden like its original until this.
    copy.SetActive(true);
    return *copy.Get<RankingIndex>();
}

void RankingIndex::Fill(int position, const RankRow& entry, std::string_view pointPrefix,
                        std::string_view pointSuffix) {
    playerName->SetText(engine::OneLine(entry.userName));
    rank->SetText(Ordinal(position + 1));
    date->SetText(engine::OneLine(entry.insertTime));
    point->SetText(fmt::format("{}{}{}", pointPrefix, entry.point, pointSuffix));
    country->SetText(engine::OneLine(entry.countryCode));
    countrySprite->SetName(FlagOf(entry.countryCode));
    // Positions 0 to 2 get a medal of their own, and 3 onwards the plain one.
    medal->SetName(position < std::ssize(kMedals) ? kMedals.at(position) : kNoMedal);
}

void RankingIndex::Describe(engine::Wiring& wiring) const {
    wiring.Needs(playerName, rank, date, point, country, countrySprite, medal);
}
