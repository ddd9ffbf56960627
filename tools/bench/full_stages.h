#pragma once

#include <string>

#include "core/world/stage_data.h"

namespace bench {

inline constexpr int kStages = 999;
/// A stage that no tutorial and no story stands before.
inline constexpr int kFullStage = 30;

/// Every stage has ten full rows.
inline StageTable FullStages() {
    std::string layout;
    for (int row = 0; row < 10; ++row)
        layout += "2c45b13d5e2";
    StageTable table;
    for (int stage = 0; stage < kStages; ++stage)
        table.insert(table.end(), {"30", layout});
    return table;
}

inline void ChooseFullStages() {
    StageDataExtra::Replace(StageDataExtra{kStages, FullStages(), 0, {}});
}

}  // namespace bench
