/*
 * Builds the text in the current language. The colour code is never closed, so it tints whatever
 * follows.
 */
#include "screens/ranking/own_rank.h"

#include "core/language.h"

std::string OwnRankText(int rank) {
    constexpr Phrase kLead{.jp = "現在の順位 : [2222FF]", .en = "Your rank : [2222FF]"};
    constexpr Phrase kUnit{.jp = "位", .en = ""};
    constexpr Phrase kUnranked{.jp = "圏外", .en = "out of range"};
    return kLead.Text() + (rank > 0 ? std::to_string(rank) + kUnit.Text() : kUnranked.Text());
}
