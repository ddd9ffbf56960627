#pragma once

#include <string>
#include <vector>

#include "core/world/stage_data.h"

/// The mode that the player is in, and every question about its stages. Nothing here is stored but the stars.
/// In a mode that is none of the four, numbers are -1, lists are empty and nothing changes.
class WorldManager {
public:
    /// The values are those of the save file's `Game_Mode`.
    enum class Mode { Normal, Difficult, Wednesday, Event1 };

    static constexpr int kStagesPerWorld = 100;

    static inline Mode worldMode = Mode::Normal;

    /// This device is one of `GameSettings::debugDeviceIds`.
    static inline bool debugUser = false;

    static const StageTable& GetStageData();
    static int GetStageTotal();

    /// The shots that a stage allows; 0 for one that the table lacks.
    static int GetRestTouchTotal(int stageNumber);

    /// A character for each cell, row by row from the top; empty for a stage that the table lacks.
    static const std::string& GetLayout(int stageNumber);

    static int GetStageNumber();
    static void SetStageNumber(int number);
    static int GetWorldNumber();
    static void SetWorldNumber(int number);

    /// The server numbers the stages of all modes in one series.
    static int GetStageNumberAsServer();

    static std::string GetStageName();
    static std::string GetBackgroundSpriteName();

    /// The stage map scene that holds a stage.
    static std::string GetMapSceneName(int stageNumber);

    static std::vector<int>& GetStageStars();
    static int GetStageStarsCount();
    static int getStageStarsNum();
    static int getStageStarsNumAll();

    /// Makes `starDataTemp` the mode's star list, and writes the row of the stage that changed.
    static bool SaveStarData(std::vector<int> starDataTemp, int stageNumber, int starTotal);

    /// Puts every mode's stage number at its star count less one.
    static void SetStageSelect();

    /// On a debug device, opens every stage until the next launch.
    static void InitDebugDevice();
};
