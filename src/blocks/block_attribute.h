#pragma once

#include <optional>
#include <string>
#include <vector>

#include "blocks/block_type.h"
#include "core/call_method.h"
#include "engine/widgets/particles.h"

/// The rules and the look of one type of block.
struct BlockAttribute {
    using Types = std::vector<BlockType>;
    using Materials = std::vector<engine::ParticleMaterial>;

    /// A run length that no board reaches.
    static constexpr int kNever = 100;

    std::vector<std::string> spriteNames;  ///< By colour. With none, the type draws nothing.
    std::string onSpriteName;              ///< The marker over it, if any.
    Materials particleMaterialList;        ///< Its burst, by colour.
    Materials bonusParticleMaterialList;   ///< Its steady glow, by colour.
    std::optional<engine::ParticleMaterial> explosionMaterial;

    bool clearBlockFlag = false;
    bool emptyFlag = false;
    bool throughFlag = false;  ///< Blocks fall past it.
    bool fallFlag = true;
    bool swapPossible = true;
    bool sameCheckFlag = true;  ///< It takes part in runs.

    bool releasePossible = true;
    bool sideReleaseFlag = false;  ///< It is released with any neighbour.
    bool autoRelease = false;
    std::optional<BlockType> releaseChangeType;  ///< What a release turns it into, when it does not leave.

    // What its release takes along.
    bool lineXReleaseFlag = false;
    bool lineYReleaseFlag = false;
    bool sameColorReleaseFlag = false;
    bool nineReleaseFlag = false;

    // How it is born: from a row run or a column run this long, where two runs meet, or one time in so many.
    int specialCreateSameX = kNever;
    int specialCreateSameY = kNever;
    bool specialCreateCross = false;
    int autoCreateProbability = 0;

    /// The partners with which a swap needs no run.
    Types swapPossibleTypeList;

    // The partners with which a swap sets off each of the special pairs.
    Types swapReleaseTypeCrossReleaseList;
    Types swapReleaseTypeNineCrossReleaseList;
    Types swapReleaseTypeSameColorList;
    Types swapReleaseTypeSameColorLineReleaseList;
    Types swapReleaseTypeDoubleSameColorReleaseList;
    Types swapReleaseTypeAllReleaseList;

    std::vector<CallMethod> releaseTweenStartMethodList;
    std::vector<CallMethod> releaseFinishMethodList;
};
