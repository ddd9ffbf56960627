#include "core/world/stage_data_extra.h"

#include "engine/device/resources.h"
#include "engine/storage/json.h"
#include "framework/basic/debug.h"

namespace {

std::optional<StageDataExtra> instance;
const StageTable kNoStages;

}  // namespace

const StageDataExtra* StageDataExtra::Instance() {
    if (!instance) {
        instance = Parse(engine::Resources::Load(kResourceName).value_or(""));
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
        return StageDataExtra{keys.value("stageCount", 0), keys.value("stage", kNoStages),
                              keys.value("difficultStageCount", 0), keys.value("difficultStage", kNoStages)};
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
