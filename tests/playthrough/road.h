#pragma once

#include <string>
#include <vector>

#include "core/save/save_data.h"
#include "core/world/stage_data_extra.h"
#include "play/stage/stage_mode_manager.h"
#include "support/play.h"

/// Plays tiny stages of one colour by taps, so that what each shot does is known beforehand.
class Road : public support::Play {
protected:
    /// A report's numbers.
    using Numbers = std::vector<int>;

    /// A shot straight up frees its manual, and one at the corner touches nothing.
    static constexpr char kOneShot[] = "----1a1----";

    static StageTable Stages(int count, int shots, const std::string& layout = kOneShot);
    static void UseStages(const StageTable& normal, const StageTable& difficult = {});

    /// Launches straight into a stage that has no tutorial.
    void StartStage(int shots, const std::string& layout = kOneShot);

    /// Launches, and goes to the map of a player who has cleared so many stages.
    void StartOnMap(int cleared);

    /// Presses the ready window's start button, and waits for the field.
    void EnterStage();

    void Hit() { Shoot({0, 100}); }
    void Miss() { Shoot({-215, 269}); }

    /// Waits for a motion to bring the button within reach. Throws when none does.
    void Await(std::string_view button);
    void Press(std::string_view button);
    bool Reaches(std::string_view button) { return game->Look().FindButton(button) != nullptr; }
    std::string Text(std::string_view label);
    std::string Scene() { return game->Look().scene; }

    /// The stars in the result window, once they have all come.
    int StarsShown();

    /// These fields of each report that has them all.
    std::vector<Numbers> Reported(std::string_view pathEnd, const std::vector<std::string>& fields);

    /// Each is the action category, the stage, the stars, the shots left and the shots allowed.
    std::vector<Numbers> Results();

    /// Each is the category, bought (0) or used (1), the stage, the stock before and after, and the price.
    std::vector<Numbers> ItemReports();

    static SaveData::Data& Record() { return SaveData::instance->data; }
    static StageModeManager& Stage() { return *engine::Ref(engine::FindFirst<StageModeManager>()); }
    static BubbleManager& Field() { return *Stage().bubbleManager; }

    void TearDown() override;

private:
    void Shoot(engine::Vec2 at);
};
