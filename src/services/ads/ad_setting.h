#pragma once

namespace Harrow {

/// The places where an ad may appear. Each value is the id of that place's row in the `AdTable`.
enum class AdSetting {
    None = -1,
    Mediation = 1,
    ExitDialog = 2,
    ResultIcon1 = 3,
    ResultIcon2 = 4,
    ResultIcon3 = 5,
    ResultInterstitical = 6,
    ReadyIcon = 7,
    TitleInterstitical = 8,
    TitleIcon1 = 9,
    TitleIcon2 = 10,
    ModeSelectMore = 11,
    ModeSelectIcon1 = 12,
    ModeSelectIcon2 = 13,
    ResultIcon4 = 14,
    TitleIcon3 = 15,
};

}  // namespace Harrow
