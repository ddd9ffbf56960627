#include "host/data_folder.h"

#include <gmock/gmock.h>

#include <cstdlib>

#include "engine/storage/file.h"
#include "support/temp_dir.h"

namespace host {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

TEST(DataFolder, IsCreatedWhereTheDesktopKeepsData) {
    const support::TempDir home;
    setenv("HOME", home.Path().c_str(), 1);
    setenv("XDG_DATA_HOME", (home / "data").c_str(), 1);
    EXPECT_EQ(DataFolder().SaveFile(), home / "data/plinkett/save.db");

    setenv("XDG_DATA_HOME", "relative", 1);
    EXPECT_EQ(DataFolder().PrefsFile(), home / ".local/share/plinkett/prefs.json");
    EXPECT_TRUE(std::filesystem::is_directory(home / ".local/share/plinkett"));
}

TEST(DataFolder, BelongsToOneGameAtATime) {
    const support::TempDir folder;
    const auto open = [&] { DataFolder second(folder.Path()); };
    {
        const DataFolder first(folder.Path());
        EXPECT_THAT(open, ThrowsMessage<std::runtime_error>(HasSubstr("already running")));
    }
    EXPECT_NO_THROW(open());
}

TEST(DataFolder, IsNamedWhenItCannotBeUsed) {
    const support::TempDir folder;
    engine::ReplaceFile(folder / "file", "kept");
    for (const std::filesystem::path& path : {folder / "file", folder / "file/below", {"/proc/self"}})
        EXPECT_THAT([&] { DataFolder data(path); },
                    ThrowsMessage<std::runtime_error>(HasSubstr(path.string())));
    EXPECT_EQ(engine::ReadFile(folder / "file"), "kept");
}

}  // namespace
}  // namespace host
