/*
 * Builds both pages of the records screen in Start, by cloning a template row for each entry and
 * stacking the clones downwards. The totals come from the SaveData record, and the trophies
 * compare them with three ladders of thresholds. From then on Update rewrites just the play time,
 * from MainManager, so the other rows and the trophies keep what they showed at Start.
 */
#include "screens/record/record_manager.h"

#include <fmt/core.h>

#include <array>
#include <chrono>

#include "core/main_manager.h"
#include "core/save/save_data.h"

namespace {

constexpr float kNotWonAlpha = 0.3f;
constexpr int kSecondsPerHour = 3600;

/// Fifteen trophies for one of the player's totals.
struct Ladder {
    std::string_view unit;
    // Must ascend, since InitTrophy hands out the cups by position and not by value.
    std::array<int, 15> thresholds;
};

constexpr Ladder kHours{"hour play", {1, 3, 5, 7, 10, 15, 20, 30, 40, 50, 60, 75, 100, 150, 300}};
constexpr Ladder kLogins{"logins", {3, 5, 10, 20, 30, 50, 100, 150, 200, 300, 400, 500, 600, 750, 1000}};
constexpr Ladder kStages{"stage clear", {3, 5, 10, 15, 20, 30, 40, 50, 60, 70, 80, 100, 110, 120, 150}};

/// A ladder's rungs are shared evenly among these.
constexpr std::array kCups{"trophy_bronze", "trophy_silver", "trophy_gold"};

/// As "hh:mm:ss", with the days and a point in front from one day on.
std::string FormatPlayTime(double seconds) {
    // The cast drops the fraction of a second. 3661.9 gives "01:01:01", and 90061 gives
    // "1.01:01:01".
    const std::chrono::seconds whole(static_cast<int64_t>(seconds));
    const auto days = std::chrono::floor<std::chrono::days>(whole);
    const std::chrono::hh_mm_ss clock(whole - days);
    return fmt::format("{}{:02}:{:02}:{:02}", days.count() > 0 ? fmt::format("{}.", days.count()) : "",
                       clock.hours().count(), clock.minutes().count(), clock.seconds().count());
}

/// A copy of a hidden template, shown one place below the rows so far.
template <class Row>
Row& AppendRow(const Row& original, float height, std::vector<engine::Ref<Row>>& rows) {
    engine::Object& copy = original.object().Clone();
    // The size is read before the copy is added, so the first row stays at the template's place
    // and the third lies two heights below it.
    copy.transform().MoveTo(engine::Vec2(copy.transform().Position()) -
                            engine::Vec2(0, height * static_cast<float>(rows.size())));
    copy.SetActive(true);
    return *rows.emplace_back(copy.Get<Row>());
}

}  // namespace

void RecordManager::Describe(engine::Wiring& wiring) const {
    wiring.Needs(draggableCamera, recordTabFilter, trophyTabFilter, recordWindow, trophyWindow,
                 recordIndexOriginal, trophyIndexOriginal);
}

void RecordManager::OnCreate() {
    MainManager::AllSpriteTranslationJapanese();
}

void RecordManager::Start() {
    InitTab();
    InitRecord();
    InitTrophy();
}

void RecordManager::SwitchTab(const std::string& tabName) {
    draggableCamera->StopMotion();
    draggableCamera->SetPlace(0);
    // An unknown name leaves the flag alone, so the current page is shown again from its start.
    if (tabName == "Record" || tabName == "Trophy")
        recordWindowFlag = tabName == "Record";
    recordTabFilter->SetActive(!recordWindowFlag);
    trophyTabFilter->SetActive(recordWindowFlag);
    recordWindow->SetActive(recordWindowFlag);
    trophyWindow->SetActive(!recordWindowFlag);
}

void RecordManager::InitRecord() {
    const SaveData::Data& data = SaveData::instance->data;
    // The template is hidden, and AppendRow switches each copy on by itself.
    recordIndexOriginal->object().SetActive(false);
    // Must stay the first row added, because UpdateRecord finds the play time by its position.
    AddRecordIndex("Play time", FormatPlayTime(data.playTime));
    AddRecordIndex("Logins", std::to_string(data.loginTotal));
    AddRecordIndex("Clear stage", std::to_string(data.stageStars.size()));
}

void RecordManager::InitTrophy() {
    const auto climb = [this](const Ladder& ladder, double total) {
        for (size_t rung = 0; const int threshold : ladder.thresholds) {
            TrophyIndex& row =
                AddTrophyIndex(fmt::format("{} {}", threshold, ladder.unit), total >= threshold);
            // Multiplying before the integer division splits 15 rungs into fives: rung 4 gives 12
            // / 15 = 0, bronze; rung 5 gives 15 / 15 = 1, silver; rung 14 gives 42 / 15 = 2, gold.
            row.trophy->SetName(kCups.at(rung++ * kCups.size() / ladder.thresholds.size()));
        }
    };
    const SaveData::Data& data = SaveData::instance->data;
    trophyIndexOriginal->object().SetActive(false);
    // The ladder counts in hours and the record in seconds, so 3600 seconds win the first trophy.
    climb(kHours, data.playTime / kSecondsPerHour);
    climb(kLogins, data.loginTotal);
    climb(kStages, static_cast<double>(data.stageStars.size()));
}

void RecordManager::UpdateRecord() {
    // Needs InitRecord to have run, as front() on an empty list is undefined.
    recordIndexList.front()->valueText->SetText(FormatPlayTime(MainManager::instance->playTimeTotal));
}

void RecordManager::AddRecordIndex(std::string_view title, std::string_view value) {
    RecordIndex& row = AppendRow(*recordIndexOriginal, recordIndexHeight, recordIndexList);
    row.titleText->SetText(title);
    row.valueText->SetText(value);
}

TrophyIndex& RecordManager::AddTrophyIndex(std::string_view title, bool reached) {
    TrophyIndex& row = AppendRow(*trophyIndexOriginal, trophyIndexHeight, trophyIndexList);
    row.titleText->SetText(title);
    row.trophy->color = engine::kWhite.WithAlpha(reached ? 1 : kNotWonAlpha);
    return row;
}
