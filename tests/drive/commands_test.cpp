/*
 * Sends text commands to a running game and checks the JSON that comes back. Each line goes
 * through Execute in this process, with no pipes, so a test can compare the answer with the
 * engine's own clock and step count.
 */
#include "drive/commands.h"

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "scenes/kit/button.h"
#include "support/play.h"

namespace {

class Commands : public support::Play {
protected:
    void SetUp() override { Start(); }

    nlohmann::json Say(const std::string& line) {
        std::ostringstream answer;
        drive::Execute(*game, line, answer);
        // Throws unless the answer is exactly one JSON document, so each command sent is also a
        // check of that.
        return nlohmann::json::parse(answer.str());
    }
};

TEST_F(Commands, ABadLineGetsAnErrorAndChangesNothing) {
    const int64_t steps = engine::Time::StepCount();
    // The bytes 0xff 0xfe are not valid UTF-8, so the error must not copy them raw into the JSON.
    for (const char* line : {"", "jump", "step", "step -1", "step 1.5", "step 2 3", "tap 1", "tap nan 0",
                             "key home", "clock 1e30", "type no input", "press Nothing", "look closer",
                             "field", "\xff\xfe", "screenshot /no/such/folder/a.png"})
        EXPECT_TRUE(Say(line).contains("error")) << line;
    EXPECT_EQ(engine::Time::StepCount(), steps);
}

TEST_F(Commands, LookListsOnlyButtonsThatATapReaches) {
    const scenes::Node front = scenes::Node::Screen("Test").AddPanel("Front", 1000);
    scenes::Button(front, "Covered", scenes::Tone::Red, {0, 0}, {100, 60});
    // Order matters: the blocker covers the button added before it and not the one added after.
    front.AddBlocker("Blocker");
    scenes::Button(front, "Open", scenes::Tone::Green, {30, -70}, {100, 60}).AddText("はい");

    const nlohmann::json look = Say("look");
    EXPECT_EQ(look["buttons"], nlohmann::json::parse(R"([{"path": "Test/Front/Open", "x": 30, "y": -70}])"));
    EXPECT_EQ(look["labels"].back()["text"], "はい");
}

TEST_F(Commands, FieldShowsTheChosenStageOnceATurnHasSettled) {
    options.stagesFile = folder / "stages.json";
    options.stage = 2;
    std::ofstream(options.stagesFile) << R"({"stage": ["9", "1", "9", "*b---2"]})";
    // SetUp has already started a game, so a second start is needed for the options to count.
    Start("Stage");
    Say("tap 0 0");
    Say("settle");

    const nlohmann::json field = Say("field");
    EXPECT_EQ(field["cells"][0], nlohmann::json({5, 1, -1, -1, -1, 1, -1, -1, -1, -1, -1}));
    EXPECT_EQ(field["cells"][1][5], 1);
    EXPECT_EQ(field["collectibles"], nlohmann::json::parse("[[1, 0]]"));
    EXPECT_EQ(field["shot"], 1);
}

TEST_F(Commands, PauseStopsTheStepsAndQuitIsFinal) {
    const int64_t steps = engine::Time::StepCount();
    const engine::Time::Moment before = engine::Time::Now();
    // The clock may be moved during a pause, but the five steps add nothing: the difference is
    // exactly 90 seconds.
    for (const char* line : {"pause", "step 5", "clock 90", "resume"})
        Say(line);
    EXPECT_EQ(engine::Time::Now() - before, std::chrono::seconds(90));
    Say("step 2");
    EXPECT_EQ(engine::Time::StepCount(), steps + 2);

    // Even "jump", an error earlier, gets the quit answer now.
    for (const char* line : {"quit", "look", "jump"})
        EXPECT_EQ(Say(line), nlohmann::json({{"quit", true}})) << line;
}

}  // namespace
