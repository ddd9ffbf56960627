/*
 * Follows a database from the shipped asset to the player's copy in the data folder. Ship() writes
 * the asset, the manager's Open() brings it into the data folder, and ReopenAndRead() shows what a
 * fresh connection finds there. The manager is a singleton shared by the tests, so the fixture
 * points it at new temporary folders each time.
 */
#include "framework/storage/single_database_sqlite_manager.h"
#include "support/engine_test.h"
#include "support/temp_dir.h"

namespace {

using engine::Database;
using Harrow::SQLite::SingleDatabaseSQLiteManager;

auto FailsWith(const std::string& text) {
    return testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr(text));
}

class SingleDatabase : public support::EngineTest {
protected:
    SingleDatabase() {
        manager.databaseFile = engine::RawResource{"words", ""};
        manager.assetFolder = assets.Path();
        manager.dataFolder = data.Path();
    }

    // Needs an asset folder without words.db, because CREATE TABLE fails if the table is already
    // there. The key has to be set before the first statement, or the file would be written
    // without it.
    void Ship(std::string_view key = {}) {
        Database shipped(assets / "words.db", Database::Open::OrCreate);
        if (!key.empty())
            shipped.Key(key);
        shipped.Execute("CREATE TABLE Words (Word TEXT)");
        shipped.Execute("INSERT INTO Words VALUES ('bubble')");
    }

    Lines ReopenAndRead(std::string_view key = {}) {
        // Open() refuses a database that is already open. Closing one that is not open is
        // accepted, as some tests come here first.
        manager.Close();
        manager.Open("words");
        if (!key.empty())
            manager.Key(key);
        Lines words;
        manager.Connection()->ForEachRow("SELECT Word FROM Words", {}, [&](const Database::Row& row) {
            words.push_back(row.Text("Word"));
        });
        return words;
    }

    support::TempDir assets;
    support::TempDir data;
    SingleDatabaseSQLiteManager& manager = SingleDatabaseSQLiteManager::Instance();
};

TEST_F(SingleDatabase, KeepsThePlayersCopyUntilAnOverwriteSucceeds) {
    Ship();
    manager.Open("words");
    manager.Connection()->Execute("INSERT INTO Words VALUES ('泡')");
    // The shipped word is row 1.
    EXPECT_EQ(manager.LastInsertRowId(), 2);
    EXPECT_EQ(ReopenAndRead(), (Lines{"bubble", "泡"}));

    manager.overwriteIfExists = true;
    std::filesystem::remove(assets / "words.db");
    // The overwrite has no asset to read. It must fail before it touches the player's copy, which
    // the next read finds whole.
    EXPECT_THAT([&] { ReopenAndRead(); }, FailsWith("cannot read"));
    manager.overwriteIfExists = false;
    EXPECT_EQ(ReopenAndRead(), (Lines{"bubble", "泡"}));

    Ship();
    manager.overwriteIfExists = true;
    // The added word is gone, since the new asset has replaced the copy.
    EXPECT_EQ(ReopenAndRead(), Lines{"bubble"});
}

TEST_F(SingleDatabase, OpensOnlyWithItsLatestKey) {
    Ship("0a1b");
    EXPECT_THAT([&] { ReopenAndRead(); }, FailsWith("not a database"));
    EXPECT_THAT([&] { ReopenAndRead("ffff"); }, FailsWith("not a database"));
    // The wrong key from the line above is still in place, so changing it is refused and the file
    // keeps its old key.
    EXPECT_THAT([&] { manager.Rekey("2c3d"); }, FailsWith("not a database"));
    EXPECT_EQ(ReopenAndRead("0a1b"), Lines{"bubble"});

    manager.Rekey("2c3d");
    EXPECT_THAT([&] { ReopenAndRead("0a1b"); }, FailsWith("not a database"));
    EXPECT_EQ(ReopenAndRead("2c3d"), Lines{"bubble"});
}

TEST_F(SingleDatabase, SaysWhatIsWrong) {
    Ship();
    EXPECT_THAT([&] { manager.LastInsertRowId(); }, FailsWith("Error database not ready!"));
    manager.Open("words");
    EXPECT_THAT([&] { manager.Open("words"); }, FailsWith("Error database already open!"));
    EXPECT_THAT([&] { manager.Rekey("2c3d"); }, FailsWith("no key to change"));

    // What is left holds SQLite's 100-byte header but not a whole page, so the file is still
    // recognised as a database and reported as malformed.
    std::filesystem::resize_file(data / "words.db", 200);
    EXPECT_THAT([&] { ReopenAndRead(); }, FailsWith("malformed"));

    std::filesystem::remove(data / "words.db");
    // A directory under the database's name cannot be opened as a file; the failed Open() must
    // leave no connection behind.
    std::filesystem::create_directory(data / "words.db");
    EXPECT_THAT([&] { ReopenAndRead(); }, FailsWith("Error with opening database words !"));
    EXPECT_EQ(manager.Connection(), nullptr);
}

}  // namespace
