/*
 * Drives RunProgram with made-up command lines, and AddOptions as the function that declares the
 * options. It checks the values that arrive, the exit status, and which of standard output,
 * standard error and the message box gets a text.
 */
#include "host/options.h"

#include <gmock/gmock.h>

namespace host {
namespace {

TEST(Options, ReachTheProgramWhichGivesTheExitStatus) {
    const char* argv[] = {"game", "--data-dir", "my data", "--config=a.toml", "--scene", "Title"};
    Options options;
    const auto declare = [&](CLI::App& app) { AddOptions(app, options); };
    // The program's own result comes back unchanged, so 7 can't be mistaken for the 0, 1 or 2 that
    // RunProgram gives by itself.
    EXPECT_EQ(RunProgram("game", "", std::size(argv), argv, declare, [] { return 7; }), 7);
    EXPECT_EQ(options.dataDir, "my data");
    EXPECT_EQ(options.configFile, "a.toml");
    EXPECT_EQ(options.scene, "Title");
}

TEST(Options, QuestionsAreAnsweredTroubleIsOneLineAndOnlyAFailureIsShown) {
    // Output and errors are regular expressions that must match the whole text, so "" demands
    // silence. Bad options end with 2 and open no box; an exception from the program ends with 1
    // and does.
    const struct {
        std::vector<const char*> argv;
        int status;
        const char *output, *errors, *shown;
    } cases[] = {
        {{"game", "--help"}, 0, ".*--data-dir DIR.*", "", ""},
        {{"game", "--version"}, 0, "game [0-9.]+\n", "", ""},
        {{"game", "--bogus"}, 2, "", "game: [^\n]*--bogus[^\n]*\n", ""},
        {{"game", "--data-dir", ""}, 2, "", "game: [^\n]*--data-dir[^\n]*\n", ""},
        {{"game"}, 1, "", "game: two\\\\nlines\n", "two\\nlines"},
    };
    for (const auto& [argv, status, output, errors, shown] : cases) {
        SCOPED_TRACE(argv.back());
        Options options;
        const auto declare = [&](CLI::App& app) { AddOptions(app, options); };
        // Questions and bad options must be dealt with before the program is called, or this
        // exception would turn their status into 1.
        const auto fail = []() -> int { throw std::runtime_error("two\nlines"); };
        std::string box;
        const auto show = [&box](const std::string& message) { box += message; };
        testing::internal::CaptureStdout();
        testing::internal::CaptureStderr();
        EXPECT_EQ(RunProgram("game", "", argv.size(), argv.data(), declare, fail, show), status);
        EXPECT_THAT(testing::internal::GetCapturedStdout(), testing::MatchesRegex(output));
        EXPECT_THAT(testing::internal::GetCapturedStderr(), testing::MatchesRegex(errors));
        EXPECT_EQ(box, shown);
    }
}

}  // namespace
}  // namespace host
