#pragma once

#include <string>

#include "core/world/stage_data_extra.h"

/// The place of each text within a stage's entries of a table.
enum class StageOffset { TouchTotal, Blocks, Total };

/// One mode's stage table, and where the player is in it.
template <class Course>
struct StageCourse {
    using DataOffset = StageOffset;

    static inline int worldNumber = -1;  ///< The map's page of 100 stages, from 0; -1 until one is chosen.
    static inline int stageNumber = -1;  ///< From 1; -1 when none is chosen.

    /// `stageIndex` counts from 0.
    static const std::string& Get(int stageIndex, DataOffset offset) {
        return Course::data().at(static_cast<size_t>(stageIndex) * kEntries + static_cast<size_t>(offset));
    }

    static int stageTotal() { return static_cast<int>(Course::data().size()) / kEntries; }

private:
    static constexpr int kEntries = static_cast<int>(DataOffset::Total);
};

/// The Normal course. The endless run counts its stages in this `stageNumber` too.
struct StageData : StageCourse<StageData> {
    static const StageTable& data() { return StageDataExtra::Stage(); }
};

struct DifficultStageData : StageCourse<DifficultStageData> {
    static const StageTable& data() { return StageDataExtra::DifficultStage(); }
};

/// An event's course has a table of its own, and no stages ship in it.
template <class Course>
struct EventCourse : StageCourse<Course> {
    static StageTable& data() {
        static StageTable table;
        return table;
    }
};

struct WednesdayEventStageData : EventCourse<WednesdayEventStageData> {};
struct Event1StageData : EventCourse<Event1StageData> {};
