#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// Two texts for each stage: the shots allowed, then the layout.
using StageTable = std::vector<std::string>;

/// The resource that carries the Normal and the Difficult stages.
struct StageDataExtra {
    static constexpr const char* kResourceName = "StageDataExtra";

    int stageCount = 0;
    StageTable stage;
    int difficultStageCount = 0;
    StageTable difficultStage;

    /// Loaded on first use. Null, with an error in the log, while the resource is missing or unreadable.
    static const StageDataExtra* Instance();

    /// Makes `Instance` give these stages, or load the resource anew when given nothing.
    static void Replace(std::optional<StageDataExtra> stages);

    /// Nothing when the text is not the resource's JSON.
    static std::optional<StageDataExtra> Parse(std::string_view json);

    // Without the resource both are empty.
    static const StageTable& Stage();
    static const StageTable& DifficultStage();
};
