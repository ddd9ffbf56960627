/*
 * Answers questions about the current mode from one row of `kCourses`, which `Current` picks by
 * `worldMode`. A row binds the mode's table, names and server offset to the static numbers of its
 * course type, so the setters write straight into those statics. Stars are fetched from the save
 * record at each call, so `SaveData::instance` must be set by then.
 */
#include "core/world/world_manager.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <charconv>

#include "core/global.h"
#include "core/save/save_data.h"
#include "framework/basic/game_settings.h"
#include "screens/event/event_window.h"

namespace {

using Mode = WorldManager::Mode;

/// All that differs between the modes.
struct Course {
    Mode mode;
    // A function, because the rows are built at compile time, before a table is loaded; asking
    // late also picks up a replaced table.
    const StageTable& (*table)();
    int (*stageTotal)();
    int& stageNumber;
    int& worldNumber;
    const char* stageName;
    const char* background;
    int serverOffset;

    std::vector<int>& Stars() const { return SaveData::instance->StarsOf(static_cast<int>(mode)); }
};

template <class Data>
constexpr Course CourseOf(Mode mode, const char* stageName, const char* background, int serverOffset) {
    return {mode,
            []() -> const StageTable& { return Data::data(); },
            &Data::stageTotal,
            Data::stageNumber,
            Data::worldNumber,
            stageName,
            background,
            serverOffset};
}

// Indexed by the value of `Mode`, so the rows must keep the order of that enum.
constexpr std::array kCourses{
    CourseOf<StageData>(Mode::Normal, "Stage_", "bg_3", 0),
    CourseOf<DifficultStageData>(Mode::Difficult, "DifficultStage_", "bg_7", 2000),
    CourseOf<WednesdayEventStageData>(Mode::Wednesday, "WednesdayEventStage_", "bg_8", 5000),
    CourseOf<Event1StageData>(Mode::Event1, "Event1Stage_", "bg_8", 10000),
};

/// Null for a mode that is none of the four.
const Course* Current() {
    // A negative mode becomes a huge `size_t`, so one comparison rejects both ends.
    const auto index = static_cast<size_t>(WorldManager::worldMode);
    return index < kCourses.size() ? &kCourses[index] : nullptr;
}

const std::string& Entry(int stageNumber, StageOffset offset) {
    static const std::string kNone;
    // Without a course the total is -1, which refuses every number from 1 up, so `Current()` is
    // not null below.
    if (stageNumber < 1 || stageNumber > WorldManager::GetStageTotal())
        return kNone;
    // For stage 3 and `Blocks` this is (3 - 1) * 2 + 1 = 5.
    const int index = (stageNumber - 1) * static_cast<int>(StageOffset::Total) + static_cast<int>(offset);
    return Current()->table()[static_cast<size_t>(index)];
}

int StarSum(const Course& course) {
    int sum = 0;
    for (const int stars : course.Stars())
        SaveData::AddTo(sum, stars);
    return sum;
}

}  // namespace

const StageTable& WorldManager::GetStageData() {
    static const StageTable kNone;
    return Current() ? Current()->table() : kNone;
}

int WorldManager::GetStageTotal() {
    return Current() ? Current()->stageTotal() : -1;
}

int WorldManager::GetRestTouchTotal(int stageNumber) {
    const std::string& text = Entry(stageNumber, StageOffset::TouchTotal);
    int shots = 0;
    // Reads digits up to the first other character. Text with no leading number, such as the empty
    // one of an absent stage, leaves `shots` at 0.
    std::from_chars(text.data(), text.data() + text.size(), shots);
    return Current() ? shots : -1;
}

const std::string& WorldManager::GetLayout(int stageNumber) {
    return Entry(stageNumber, StageOffset::Blocks);
}

int WorldManager::GetStageNumber() {
    return Current() ? Current()->stageNumber : -1;
}

void WorldManager::SetStageNumber(int number) {
    if (Current())
        Current()->stageNumber = number;
}

int WorldManager::GetWorldNumber() {
    return Current() ? Current()->worldNumber : -1;
}

void WorldManager::SetWorldNumber(int number) {
    if (Current())
        Current()->worldNumber = number;
}

int WorldManager::GetStageNumberAsServer() {
    // Difficult stage 7 becomes 7 + 2000 = 2007. Normal numbers must stay at 2000 or below to
    // remain distinct from these.
    return Current() ? Current()->stageNumber + Current()->serverOffset : -1;
}

std::string WorldManager::GetStageName() {
    return Current() ? Current()->stageName : "error";
}

std::string WorldManager::GetBackgroundSpriteName() {
    return Current() ? Current()->background : "";
}

std::string WorldManager::GetMapSceneName(int stageNumber) {
    constexpr int kStagesPerMapScene = 10000;
    // Stages 1 to 10000 give StageSelect000, and 10001 gives StageSelect001.
    return fmt::format("StageSelect{:03}", (stageNumber - 1) / kStagesPerMapScene);
}

std::vector<int>& WorldManager::GetStageStars() {
    // Shared by all calls without a valid mode, so callers have to leave it empty.
    static std::vector<int> none;
    return Current() ? Current()->Stars() : none;
}

int WorldManager::GetStageStarsCount() {
    return Current() ? static_cast<int>(GetStageStars().size()) : -1;
}

int WorldManager::getStageStarsNum() {
    return Current() ? StarSum(*Current()) : -1;
}

int WorldManager::getStageStarsNumAll() {
    int sum = 0;
    for (const Course& course : kCourses)
        SaveData::AddTo(sum, StarSum(course));
    return sum;
}

bool WorldManager::SaveStarData(std::vector<int> starDataTemp, int stageNumber, int starTotal) {
    if (!Current())
        return false;
    // The list is replaced first, because the event total below is summed from the stored one.
    GetStageStars() = std::move(starDataTemp);
    SaveData::instance->StageSave(static_cast<int>(worldMode), stageNumber, starTotal);
    if (worldMode == Mode::Event1)
        EventWindow::SaveUserEventData(getStageStarsNum());
    return true;
}

void WorldManager::SetStageSelect() {
    // Twelve entries give 11, and an empty list gives -1, the value for no stage. The cast
    // precedes the subtraction because `size()` is unsigned.
    for (const Course& course : kCourses)
        course.stageNumber = static_cast<int>(course.Stars().size()) - 1;
}

void WorldManager::InitDebugDevice() {
    const std::vector<std::string>& ids = GameSettings::Current().debugDeviceIds;
    // An empty device id never counts as a match, even if the list holds an empty entry.
    debugUser = !Global::deviceId.empty() && std::ranges::find(ids, Global::deviceId) != ids.end();
    if (!debugUser)
        return;
    // Replaces each list with one star per stage of its table, so the save record must be loaded
    // before this runs.
    for (const Course& course : kCourses)
        course.Stars().assign(static_cast<size_t>(course.stageTotal()), 1);
}
