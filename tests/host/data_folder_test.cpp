/*
 * Checks how a data folder is chosen, tidied, locked and refused, first on DataFolder alone and
 * then through whole runs of the game. The plain tests work in temporary folders but change state
 * that belongs to the process (environment variables, the working directory, GameSettings), so
 * tests in one process must not run at the same time. The PlayersFiles tests start the game
 * through support::Play and then look at the names and permissions of what it left on disk.
 */
#include "host/data_folder.h"

#include <gmock/gmock.h>
#include <sys/stat.h>

#include <cstdlib>

#include "core/main_manager.h"
#include "core/save/save_data.h"
#include "engine/storage/file.h"
#include "framework/basic/game_settings.h"
#include "framework/legacy/stored_text.h"
#include "support/play.h"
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

    // The XDG rules call a relative path here invalid, so the folder falls back to .local/share
    // under HOME, which still points into the temporary folder.
    setenv("XDG_DATA_HOME", "relative", 1);
    EXPECT_EQ(DataFolder().PrefsFile(), home / ".local/share/plinkett/prefs.json");
    EXPECT_TRUE(std::filesystem::is_directory(home / ".local/share/plinkett"));
}

TEST(DataFolder, IsPlainHoweverItIsGivenSoThatItsFilesCanBeRead) {
    const support::TempDir folder;
    std::filesystem::create_directories(folder / "elsewhere/dir");
    // A relative target is read from the folder that holds the link, so "link/.." is "elsewhere".
    // Shortening "link/../saves" as mere text would give "saves", which also exists, and the wrong
    // folder would be used without an error.
    std::filesystem::create_directory_symlink("elsewhere/dir", folder / "link");
    // Each note holds the name of its own folder, so the text read back below tells which of the
    // two was reached.
    for (const char* kept : {"saves", "elsewhere/saves"}) {
        std::filesystem::create_directories(folder / kept);
        engine::ReplaceFile(folder / kept / "note.txt", kept);
    }
    struct InFolder {
        // Set before the constructor's body runs, so it holds the directory from before the
        // change. The object is declared after the TempDir and so destroyed first, which takes the
        // process out of the folder before that goes.
        const std::filesystem::path working = std::filesystem::current_path();
        explicit InFolder(const std::filesystem::path& folder) { std::filesystem::current_path(folder); }
        ~InFolder() { std::filesystem::current_path(working); }
    } inFolder(folder.Path());
    const struct {
        const char* given;
        const char* plain;
    } cases[] = {
        {"./saves", "saves"},
        {"saves/", "saves"},
        {"other/../saves", "saves"},
        {"./saves/.", "saves"},
        {"saves//", "saves"},
        // As the system reads it: the link, and then its "..".
        {"link/../saves", "elsewhere/saves"},
    };
    for (const auto& [given, plain] : cases) {
        const DataFolder data(given);
        EXPECT_EQ(data.Path(), folder / plain) << given;
        GameSettings::Current().saveFile = data.SaveFile();
        EXPECT_EQ(UtilityOld::GetTextFileToString("note.txt"), plain) << given;
    }
}

TEST(DataFolder, BelongsToOneGameAtATime) {
    const support::TempDir folder;
    // The second folder lives only for the length of the call, so a successful open leaves no lock
    // behind.
    const auto open = [&] { DataFolder second(folder.Path()); };
    {
        const DataFolder first(folder.Path());
        EXPECT_THAT(open, ThrowsMessage<std::runtime_error>(HasSubstr("already running")));
    }
    // The first folder went out of scope with the block above, which gives up its claim.
    EXPECT_NO_THROW(open());
}

TEST(DataFolder, IsNamedWhenItCannotBeUsedAndNothingIsMade) {
    const support::TempDir folder;
    engine::ReplaceFile(folder / "file", "kept");
    // Each of its names is short enough, but not the whole with those of the files in it.
    const auto deep = [&](size_t length) {
        std::string path = folder.Path().string();
        // Adds names of at most 200 characters until the whole is exactly as long as asked. From a
        // path of 20 to 500: 221, 422, then a slash and 77 more.
        while (path.size() < length)
            path += "/" + std::string(std::min<size_t>(200, length - path.size() - 1), 'd');
        return std::filesystem::path(path);
    };
    for (const std::filesystem::path& path :
         {folder / "file", folder / "file/below", {"/proc/self"}, deep(500), deep(4000)})
        EXPECT_THAT(
            [&] { DataFolder data(path); },
            ThrowsMessage<std::runtime_error>(HasSubstr("cannot use the data folder " + path.string())));
    EXPECT_EQ(engine::ReadFile(folder / "file"), "kept");
    // The one entry is the file made above, so no refused path left a folder behind.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.Path()), {}), 1);
}

class PlayersFiles : public support::Play {
protected:
    // The mask takes away writing but leaves reading to group and others, so files without those
    // bits owe it to the game and not to the mask.
    void SetUp() override { usualMask = umask(S_IWGRP | S_IWOTH); }
    void TearDown() override {
        umask(usualMask);
        Play::TearDown();
    }

    static void ExpectPrivate(const std::filesystem::path& path) {
        using std::filesystem::perms;
        EXPECT_EQ(std::filesystem::status(path).permissions() & (perms::group_all | perms::others_all),
                  perms::none)
            << path;
    }

    mode_t usualMask = 0;
};

TEST_F(PlayersFiles, AreFoundAgainWhereTheSystemPutsThemThroughALink) {
    std::filesystem::create_directories(folder / "elsewhere/dir");
    std::filesystem::create_directory_symlink("elsewhere/dir", folder / "link");
    dataFolder = "link/../saves";
    Start();
    Start();
    // The second start counts a second login only if it read the save of the first.
    EXPECT_EQ(SaveData::instance->data.loginTotal, 2);
    EXPECT_TRUE(std::filesystem::is_regular_file(folder / "elsewhere/saves/save.db"));
    EXPECT_FALSE(std::filesystem::exists(folder / "saves"));
}

TEST_F(PlayersFiles, AreKeptFromOtherUsers) {
    Start();
    MainManager::instance->Purchase("diamond2", true);
    game->Settle();
    game->Press("SystemStore/Content/Buy");
    game->Quit();
    ExpectPrivate(folder / "data");
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder / "data"))
        ExpectPrivate(entry.path());
    EXPECT_TRUE(std::filesystem::exists(folder / "data/store.txt"));
    EXPECT_TRUE(std::filesystem::exists(folder / "data/server.db"));

    // As an earlier version left it.
    std::filesystem::permissions(SaveFile(), std::filesystem::perms::others_read,
                                 std::filesystem::perm_options::add);
    Start().Quit();
    ExpectPrivate(SaveFile());
}

}  // namespace
}  // namespace host
