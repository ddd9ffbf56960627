#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <algorithm>
#include <cstdlib>

#include "engine/device/resources.h"
#include "engine/storage/file.h"
#include "support/temp_dir.h"

namespace {

TEST(Program, BadInputGetsOneClearLineAndOverwritesNothing) {
    const support::TempDir folder;
    std::filesystem::create_directory(folder / "damaged");
    engine::ReplaceFile(folder / "damaged/prefs.json", "{\"ints\": ");
    engine::ReplaceFile(folder / "bad.toml", "[device]\ncountry = 7\n");
    const auto program = engine::Resources::AssetFolder() / "../../bin/plinkett";

    const struct {
        const char* options;
        const char* complaint;
    } cases[] = {
        {"--colour red", "--colour"},
        {"--data-dir fresh --scene Attic", "Attic"},
        {"--data-dir fresh --config bad.toml", "device.country"},
        {"--data-dir bad.toml/inside", "bad.toml/inside"},
        {"--data-dir damaged", "prefs.json"},
        {"--data-dir fresh", "no display"},
    };
    for (const auto& [arguments, complaint] : cases) {
        const std::string command = "cd '" + folder.Path().string() + "' && env -i HOME=\"$PWD\" '" +
                                    program.string() + "' " + arguments + " 2> said";
        const int status = std::system(command.c_str());
        const std::string said = engine::ReadFile(folder / "said");
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) != 0) << arguments;
        EXPECT_THAT(said, testing::HasSubstr(complaint));
        EXPECT_EQ(std::ranges::count(said, '\n'), 1) << said;
    }
    EXPECT_EQ(engine::ReadFile(folder / "damaged/prefs.json"), "{\"ints\": ");
}

}  // namespace
