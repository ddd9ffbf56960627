/*
 * Carries out the steps that the stage tests share: filling the stage table, launching into a
 * stage or onto the map, tapping, and reading back what was shown or reported. Press goes through
 * Await, which steps the game until the button is there, so tests needn't count out the motions.
 */
#include "playthrough/road.h"

#include <algorithm>

namespace {

constexpr int kSecond = engine::Time::kStepsPerSecond;

}  // namespace

StageTable Road::Stages(int count, int shots, const std::string& layout) {
    StageTable table;
    // A stage takes two entries, its shots and its layout, so ten stages make twenty. UseStages
    // halves the size to get the count back.
    for (int stage = 0; stage < count; ++stage)
        table.insert(table.end(), {std::to_string(shots), layout});
    return table;
}

void Road::UseStages(const StageTable& normal, const StageTable& difficult) {
    const auto count = [](const StageTable& table) { return static_cast<int>(table.size() / 2); };
    StageDataExtra::Replace(StageDataExtra{count(normal), normal, count(difficult), difficult});
}

void Road::StartStage(int shots, const std::string& layout) {
    UseStages(Stages(10, shots, layout));
    options.stage = 3;
    Start("Stage");
}

void Road::StartOnMap(int cleared) {
    Start();
    Record().stageStars.assign(static_cast<size_t>(cleared), 1);
    Press("Menu/Play");
    Press("Stages");
}

void Road::EnterStage() {
    Press("ReadyWindow/Window/Start");
    Await("Hud/Pause");
}

void Road::Shoot(engine::Vec2 at) {
    game->Tap(at);
    game->Settle();
}

void Road::Await(std::string_view button) {
    // Looks before each step, so a button already there costs none, and gives up after 60 tenths,
    // or six seconds.
    for (int tenth = 0; tenth < 60 && !Reaches(button); ++tenth)
        game->Step(kSecond / 10);
    game->Settle();
    if (!Reaches(button))
        throw std::runtime_error(std::string(button) + " never came within reach in " + Scene());
}

void Road::Press(std::string_view button) {
    Await(button);
    game->Press(button);
}

std::string Road::Text(std::string_view label) {
    const drive::Look look = game->Look();
    const drive::Look::Label* found = look.FindLabel(label);
    return found ? found->text : "";
}

int Road::StarsShown() {
    game->Step(5 * kSecond);
    return static_cast<int>(
        std::ranges::count(game->Look().sprites, "result_star", &drive::Look::Sprite::name));
}

std::vector<Road::Numbers> Road::Reported(std::string_view pathEnd, const std::vector<std::string>& fields) {
    game->Settle();
    std::vector<Numbers> reports;
    for (const server::Request& request : Sent(pathEnd)) {
        Numbers numbers;
        for (const std::string& name : fields) {
            if (testing::Value(request.fields, testing::Contains(testing::Key(name))))
                numbers.push_back(request.Number(name));
        }
        // A report that lacks a field is left out whole, while one with further fields still
        // counts.
        if (numbers.size() == fields.size())
            reports.push_back(numbers);
    }
    return reports;
}

std::vector<Road::Numbers> Road::Results() {
    return Reported("insertUserAction",
                    {"action_category", "action_state01", "action_state02", "user_state01", "user_state02"});
}

std::vector<Road::Numbers> Road::ItemReports() {
    return Reported("insertUserItems",
                    {"item_category", "item_id", "coin_type", "user_state02", "user_state03", "coin_usage"});
}

void Road::TearDown() {
    Play::TearDown();
    // The table is set through a static call and not through the game, so it is taken back here
    // before another test starts.
    StageDataExtra::Replace(std::nullopt);
}
