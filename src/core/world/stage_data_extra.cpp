/*
 * Loads the two stage tables from a JSON resource on first use and keeps them in one file-wide
 * `instance`. `Stage` and `DifficultStage` go through `Instance`, which parses whenever nothing is
 * held, so a failed load is tried and logged again at the next call. References to the tables last
 * only until `Replace` swaps the instance.
 */
#include "core/world/stage_data_extra.h"

#include <cstdint>
#include <string>
#include <utility>

#include "engine/device/resources.h"
#include "engine/storage/json.h"
#include "framework/basic/debug.h"

namespace {

std::optional<StageDataExtra> instance;
const StageTable kNoStages;

/// A count of stages: a whole number that an int holds, or 0 when it is left out.
int Count(const nlohmann::json& keys, const char* key) {
    const nlohmann::json count = keys.value(key, nlohmann::json(0));
    // `get<int>` would narrow silently, so the range is tested first: 3000000000 does not fit, and
    // 2.0 is no integer.
    const bool fits = count.is_number_unsigned()  ? std::in_range<int>(count.get<uint64_t>())
                      : count.is_number_integer() ? std::in_range<int>(count.get<int64_t>())
                                                  : false;
    // Thrown as the library's own type, so that the catch in `Parse` turns it into an empty
    // result.
    if (!fits)
        throw nlohmann::json::type_error::create(302, std::string(key) + " must be a whole number", &count);
    return count.get<int>();
}

}  // namespace

const StageDataExtra* StageDataExtra::Instance() {
    if (!instance) {
        instance = Parse(engine::Resources::Load(kResourceName).value_or(""));
        // A table that parsed but is empty is logged too, yet kept.
        if (!instance || instance->stage.empty() || instance->difficultStage.empty())
            Debug::LogError("ステージデータがありません！");
    }
    return instance ? &*instance : nullptr;
}

void StageDataExtra::Replace(std::optional<StageDataExtra> stages) {
    instance = std::move(stages);
}

std::optional<StageDataExtra> StageDataExtra::Parse(std::string_view json) {
    try {
        const nlohmann::json keys = engine::ParseJson(json);
        if (keys.is_discarded())
            return std::nullopt;
        return StageDataExtra{Count(keys, "stageCount"), keys.value("stage", kNoStages),
                              Count(keys, "difficultStageCount"), keys.value("difficultStage", kNoStages)};
    } catch (const nlohmann::json::exception&) {
        return std::nullopt;
    }
}

const StageTable& StageDataExtra::Stage() {
    const StageDataExtra* stages = Instance();
    return stages ? stages->stage : kNoStages;
}

const StageTable& StageDataExtra::DifficultStage() {
    const StageDataExtra* stages = Instance();
    return stages ? stages->difficultStage : kNoStages;
}
