#include "engine/storage/database.h"

#include <gmock/gmock.h>
#include <sys/stat.h>

#include "engine/storage/file.h"
#include "support/temp_dir.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

// A new file, such as the save file's draft, is SQLite's to make: whatever stands at its name when SQLite
// opens it, however late it came, fails the opening, and the player's file at the end of a link is never
// written.
TEST(Database, ANewFileIsMadeAnewOrNotAtAllAndNeverThroughALink) {
    using Spoil = void (*)(const fs::path& file, const fs::path& away);
    const struct {
        const char* state;
        Spoil spoil;
    } cases[] = {
        {"nothing", [](const fs::path&, const fs::path&) {}},
        {"a link to the player's file",
         [](const fs::path& file, const fs::path& away) {
             ReplaceFile(away, "the player's");
             fs::create_symlink(away, file);
         }},
        {"a link to nothing",
         [](const fs::path& file, const fs::path& away) { fs::create_symlink(away, file); }},
        {"a hard link to the player's file",
         [](const fs::path& file, const fs::path& away) {
             ReplaceFile(away, "the player's");
             fs::create_hard_link(away, file);
         }},
        {"a file", [](const fs::path& file, const fs::path&) { ReplaceFile(file, ""); }},
    };
    for (const auto& [state, spoil] : cases) {
        SCOPED_TRACE(state);
        const support::TempDir folder;
        const fs::path file = folder / "save.db.new", away = folder / "away";
        spoil(file, away);
        const bool clear = !fs::exists(fs::symlink_status(file));
        const std::optional<std::string> awayBefore = ReadFileIfAny(away);

        const auto make = [&] {
            Database database(file, Database::Open::New);
            database.Execute("CREATE TABLE t (x)");
        };
        if (clear) {
            EXPECT_NO_THROW(make());
        } else {
            EXPECT_THAT(make, testing::Throws<Database::Failure>());
        }
        EXPECT_EQ(ReadFileIfAny(away), awayBefore) << "the player's file is not written over";
    }
}

}  // namespace
}  // namespace engine
