/*
 * Checks what the save file keeps from one launch to the next, using the record's own methods and
 * SQL run straight on the file. Start begins a game, Quit ends it in order, and game.reset() lets
 * the game object go before a test spoils or replaces the file. The damage tests share one path:
 * start once to create the file, let the game go, spoil the file, expect a throw, then check that
 * the file still holds what was put there. SaveData is reached through one shared instance, so a
 * test reads the record of the game it started last.
 */
#include "core/save/save_data.h"

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <functional>
#include <thread>

#include "engine/device/calendar.h"
#include "engine/storage/file.h"
#include "framework/basic/game_settings.h"
#include "support/play.h"

namespace {

using testing::ElementsAre;

class SaveRecord : public support::Play {
protected:
    // Looks the shared instance up at each call, so the same expression serves before and after a
    // new Start.
    static SaveData& Save() { return *SaveData::instance; }

    /// Runs SQL on the file behind the game's back, and loads the record from it.
    void LoadAfter(std::initializer_list<const char*> statements) {
        engine::Database file(SaveFile());
        for (const char* sql : statements)
            file.Execute(sql);
        // Loads again within the running game, so a test can try many values without a launch for
        // each.
        Save().Load();
    }
};

TEST_F(SaveRecord, SurvivesAQuitAndKeepsItsRowsWhereOlderFilesHaveThem) {
    Start();
    EXPECT_EQ(Save().data.chancePoint, 5);
    EXPECT_EQ(Save().data.userName, "Player");
    // The quote and the whole statement inside the name come back intact only if the name is
    // handled as data and never as part of the SQL.
    Save().data.userName = "ほたる'); DROP TABLE Tbl_Stage; --";
    Save().data.diamondPoint = 12;
    Save().data.muteFlag = true;
    // Does not survive: 3 is set here, and 5 is read after the next Start.
    Save().data.chanceMax = 3;
    // The same stage is saved twice, with 2 and then 3. One entry holding 3 is expected later, not
    // two entries.
    Save().StageSave(1, 1, 2);
    Save().StageSave(1, 1, 3);
    Save().SaveScore(40);
    Save().SaveScore(900);
    // Taken before Quit and compared exactly with the stored text after it, so the game's clock
    // must not move while quitting.
    const int64_t quitTime = engine::Calendar::ToTicks(engine::Calendar::Now());
    game->Quit();

    // Reads rows by position where the rest of the test uses field names, which pins the layout of
    // the file: row 13 is diamondPoint and row 6 is muteFlag turned round. Moving a row would make
    // older files load into the wrong fields.
    const auto rows = Save().oRMAccess->GetDataInt();
    ASSERT_EQ(rows.size(), 17);
    EXPECT_EQ(rows[13].Data, 12);
    EXPECT_EQ(rows[6].Data, 0) << "muted is stored as 0";
    EXPECT_EQ(rows[7].Data, 1);
    EXPECT_EQ(Save().oRMAccess->GetDataStr(4).Data, std::to_string(quitTime));

    Start();
    EXPECT_EQ(Save().data.userName, "ほたる'); DROP TABLE Tbl_Stage; --");
    EXPECT_EQ(Save().data.diamondPoint, 12);
    EXPECT_TRUE(Save().data.muteFlag);
    EXPECT_EQ(Save().data.chanceMax, 5);
    EXPECT_THAT(Save().stageStarsData.difficult, ElementsAre(3));
    EXPECT_EQ(Save().GetScore().at(0).Score, 900);
    EXPECT_EQ(Save().GetScore().at(0).CountryCode, "US");
}

TEST_F(SaveRecord, AFileFromBeforeCreditsPresentsAndDialogsWereKeptIsGivenTheirTables) {
    // Of a server elsewhere, which is not told of it.
    const Tbl_Present a1{"http://127.0.0.1:9", "a1", 4};
    Start().Quit();
    game.reset();
    // Dropping the tables from a complete file gives one of the older shape, which the next Start
    // has to complete.
    for (const char* table : {"Tbl_Credit", "Tbl_Present", "Tbl_Dialog"})
        engine::Database(SaveFile()).Execute(std::string("DROP TABLE ") + table);
    Start();
    EXPECT_FALSE(Save().IsCredited("7f3"));
    EXPECT_FALSE(Save().IsPresentTaken(a1));
    Save().data.diamondPoint = 6;
    Save().SaveCredit("7f3");
    // The callback is the grant, and it runs only if the present was not yet taken. The first call
    // sets continuePoint to 2; the second would set it to 4 but is skipped, so 2 is read at the
    // end.
    Save().SavePresent(a1, [] { Save().data.continuePoint = 2; });
    Save().SavePresent(a1, [] { Save().data.continuePoint = 4; });
    Save().SaveDialogAccepted(9, [] {});
    Start();
    EXPECT_TRUE(Save().IsDialogAccepted(9));
    EXPECT_TRUE(Save().IsCredited("7f3"));
    EXPECT_TRUE(Save().IsPresentTaken(a1));
    EXPECT_FALSE(Save().IsPresentTaken({a1.Server, "b2", 4})) << "another player's";
    EXPECT_FALSE(Save().IsPresentTaken({GameSettings::kBuiltInServer, "a1", 4})) << "another server's";
    EXPECT_EQ(Save().data.diamondPoint, 6);
    EXPECT_EQ(Save().data.continuePoint, 2) << "granted once";
    // Saved twice but kept as one row, and still waiting to be reported to its own server.
    EXPECT_EQ(Save().UnreportedPresents(a1.Server).size(), 1u);
    EXPECT_THAT(Save().UnreportedPresents(GameSettings::kBuiltInServer), testing::IsEmpty());
}

TEST_F(SaveRecord, APresentKeptBeforePresentsWereKnownByTheirServerIsThatOfTheServerInUse) {
    Start().Quit();
    game.reset();
    {
        // The inner scope closes this handle before the game opens the file again.
        engine::Database file(SaveFile());
        file.Execute("DROP TABLE Tbl_Present");
        // The older shape has no Server column, so a present was known by device and number alone.
        file.Execute(
            "CREATE TABLE Tbl_Present (Device_Id TEXT, Present_Id INTEGER, Reported INTEGER, "
            "PRIMARY KEY (Device_Id, Present_Id))");
        file.Execute("INSERT INTO Tbl_Present VALUES ('a1', 4, 0), ('a1', 5, 1)");
    }
    // Has to be set before Start, because that is when the rows without a server are given the
    // name of the one in use.
    settings += "[servers]\ngame = \"http://127.0.0.1:9\"\n";
    Start();
    EXPECT_TRUE(Save().IsPresentTaken({"http://127.0.0.1:9", "a1", 4}));
    EXPECT_TRUE(Save().IsPresentTaken({"http://127.0.0.1:9", "a1", 5}));
    EXPECT_FALSE(Save().IsPresentTaken({GameSettings::kBuiltInServer, "a1", 4}));
    // The Reported mark outlives the change of table: present 5 had 1 and is left out, present 4
    // had 0 and is still owed.
    const std::vector<Tbl_Present> unreported = Save().UnreportedPresents("http://127.0.0.1:9");
    ASSERT_EQ(unreported.size(), 1u);
    EXPECT_EQ(unreported.front().Present_Id, 4);
}

TEST_F(SaveRecord, PresentsKeptUnderAnotherSpellingOfTheirServerTakeItsOneName) {
    Start().Quit();
    game.reset();
    // Rows that meet under one name become one, reported if either was.
    engine::Database(SaveFile())
        .Execute(
            "INSERT INTO Tbl_Present VALUES ('http://LOCALHOST:9', 'a1', 1, 0), ('http://localhost:9', 'a1', "
            "1, 1), "
            "('http://Localhost:9', 'a1', 2, 0), ('http://127.0.0.1:80', 'a1', 3, 0), "
            "('http://127.0.0.1', 'a1', 3, 0), ('HTTPS://Example.COM:443', 'a1', 4, 1), "
            "('https://example.com:8443', 'a1', 5, 0), ('http://127.0.0.1:9', 'a1', 6, 0), "
            "('built-in', 'a1', 7, 0)");
    // The setting is itself spelled with capitals and a closing slash, yet its presents are found
    // under the same single name.
    settings += "[servers]\ngame = \"http://LocalHost:9/\"\n";
    Start();

    std::vector<std::tuple<std::string, int, int>> rows;
    // Reads the rows themselves, not the record's lookups, so it is the stored name that is
    // checked and not one tidied up while searching.
    engine::Database(SaveFile())
        .ForEachRow("SELECT * FROM Tbl_Present ORDER BY Present_Id, Server", {},
                    [&](const engine::Database::Row& row) {
                        rows.emplace_back(row.Text("Server"), row.Int("Present_Id"), row.Int("Reported"));
                    });
    using Row = std::tuple<std::string, int, int>;
    // Nine rows become seven. Scheme and host go to lower case, and a port is dropped where it is
    // the scheme's default, 80 for http and 443 for https, while 8443 and 9 stay. Present 1 had
    // marks 0 and 1 and ends with 1; present 3 had 0 twice and ends with 0.
    EXPECT_THAT(rows, ElementsAre(Row{"http://localhost:9", 1, 1}, Row{"http://localhost:9", 2, 0},
                                  Row{"http://127.0.0.1", 3, 0}, Row{"https://example.com", 4, 1},
                                  Row{"https://example.com:8443", 5, 0}, Row{"http://127.0.0.1:9", 6, 0},
                                  Row{"built-in", 7, 0}))
        << "localhost and 127.0.0.1 stay apart, as a hosts file may part them";
    const std::vector<Tbl_Present> owed = Save().UnreportedPresents("http://localhost:9");
    ASSERT_EQ(owed.size(), 1u);
    EXPECT_EQ(owed.front().Present_Id, 2);
}

TEST_F(SaveRecord, ReadsAPointOrACommaAndKeepsTheDefaultForAnythingElse) {
    Start();
    // The last four fall back to 0. 1e300 is a proper number and is refused all the same, so being
    // readable is not enough.
    const std::pair<const char*, double> cases[] = {
        {"12.5", 12.5}, {"12,5", 12.5}, {"1E+03", 1000}, {"12x", 0}, {"", 0}, {"nan", 0}, {"1e300", 0}};
    for (const auto& [text, seconds] : cases) {
        Save().oRMAccess->UpdateDataStr(2, text);
        // Ids -1 and 99 belong to no field and must be passed over. Row 3 follows the row under
        // test, so reading 60 from it shows that a bad value does not end the loading early.
        LoadAfter({"REPLACE INTO Tbl_Data_Str VALUES (3, '60'), (-1, 'x'), (99, 'x')"});
        EXPECT_EQ(Save().data.playTime, seconds) << text;
        EXPECT_EQ(Save().data.addChanceTimer, 60) << "the rows after " << text;
    }
}

TEST_F(SaveRecord, StarsStayOnTheirStagesWhateverTheOrderOfTheRows) {
    Start();
    // The new table has no key to sort by, and the rows go in with their stages out of order.
    LoadAfter({"DROP TABLE Tbl_Stage", "CREATE TABLE Tbl_Stage (Game_Mode, Stage_Id, Stage_Data)",
               "INSERT INTO Tbl_Stage VALUES (0, 2, 2), (0, 5, 1), (0, 1, 3), (0, 3, 1), (3, 2, 3)"});
    // Stages 1, 2 and 3 have 3, 2 and 1 stars. Stage 5 is left out because there is no stage 4,
    // and closing the gap would give its star to the wrong stage.
    EXPECT_THAT(Save().data.stageStars, ElementsAre(3, 2, 1));
    EXPECT_THAT(Save().stageStarsData.eventStage1, ElementsAre());
}

TEST_F(SaveRecord, AKilledSaveLeavesTheOldRecordOrTheNew) {
    for (int round = 0; round < 8; ++round) {
        // Tells the parent when the child has finished its first save. No byte is sent; closing
        // the write end is the signal.
        int saving[2];
        ASSERT_EQ(pipe(saving), 0);
        const pid_t child = fork();
        if (child == 0) {
            Start();
            // Has no way out: the child saves over and over until it is killed, so it never
            // returns into the test framework.
            for (SaveData::Data& data = Save().data;;) {
                // Both numbers and the name carry the same count, so a record made of two
                // different saves would show as a mismatch.
                data.user_id = data.videoAdsDaily =
                    data.videoAdsDaily + 1;  // The first and last numbers written.
                data.userName = std::to_string(data.user_id);
                Save().Save();
                if (saving[1] >= 0)
                    close(std::exchange(saving[1], -1));
            }
        }
        // The parent's own copy must go too, or the read below would never see the end of the
        // pipe.
        close(saving[1]);
        char nothing = 0;
        ASSERT_EQ(read(saving[0], &nothing, 1), 0);
        close(saving[0]);
        // Waits from 0 to 4900 microseconds, so that the kills fall at different moments of a
        // save.
        std::this_thread::sleep_for(std::chrono::microseconds(700 * round));
        kill(child, SIGKILL);
        // Waits until the child is really gone before the same file is opened here.
        waitpid(child, nullptr, 0);

        Start();
        // Each child goes on from the count that was left and saves at least once, so the count is
        // at least 1 after round 0 and 8 after round 7.
        EXPECT_GT(Save().data.videoAdsDaily, round);
        EXPECT_EQ(Save().data.user_id, Save().data.videoAdsDaily);
        EXPECT_EQ(Save().data.userName, std::to_string(Save().data.videoAdsDaily));
        // Let go before the next fork, so that the child does not inherit an open game and its
        // handle on the file.
        game.reset();
    }
}

TEST_F(SaveRecord, ADamagedFileIsNamedAndLeftAsItIs) {
    Start().Quit();
    game.reset();
    const std::string whole = engine::ReadFile(SaveFile());
    const std::string firstPage = whole.substr(0, whole.size() / 6);

    // Nothing at all, no database, one cut in half, and one with a good beginning and a ruined
    // rest. SQLite takes an empty file for a new database, so that case must be refused expressly
    // or a fresh record would replace the lost one.
    for (const std::string& damaged :
         {std::string(), std::string(4096, 'x'), whole.substr(0, whole.size() / 2),
          firstPage + std::string(whole.size() - firstPage.size(), '\xff')}) {
        engine::ReplaceFile(SaveFile(), damaged);
        EXPECT_THAT([this] { Start(); },
                    testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr("save.db")));
        EXPECT_TRUE(engine::ReadFile(SaveFile()) == damaged);
    }
}

TEST_F(SaveRecord, ARecordThatCannotBeReadAfterTheCheckStopsTheGameAndIsLeftAsItIs) {
    Start().Quit();
    game.reset();
    // The check at start reads the first row of each table, and the record's second row cannot be read.
    engine::Database file(SaveFile());
    file.Execute("ALTER TABLE Tbl_Data_Int RENAME TO Kept");
    // The inner sum is the smallest 64-bit integer, whose absolute value does not fit in 64 bits.
    // SQLite therefore fails when it computes the second row, after giving the first without
    // trouble.
    file.Execute(
        "CREATE VIEW Tbl_Data_Int AS SELECT Id, Data FROM Kept WHERE Id = 0 "
        "UNION ALL SELECT 1, abs(-9223372036854775807 - 1)");
    const std::string before = engine::ReadFile(SaveFile());

    EXPECT_THAT([this] { Start(); },
                testing::ThrowsMessage<std::runtime_error>(testing::AllOf(
                    testing::HasSubstr("save.db"), testing::HasSubstr("restore it from a backup"))));
    EXPECT_TRUE(engine::ReadFile(SaveFile()) == before);
}

TEST_F(SaveRecord, ALookupThatCannotBeReadStopsTheGameWithTheFileWhereverItIs) {
    Start().Quit();
    game.reset();
    // Rows that the check at start passes, as it reads none of their values.
    {
        engine::Database file(SaveFile());
        file.Execute("DROP TABLE Tbl_Dialog");
        // Without a declared type the column keeps 987.0 as a real number. It still equals 987 in
        // a comparison, so the lookup finds the row and then meets a value that is not an integer.
        file.Execute("CREATE TABLE Tbl_Dialog (Dialog_Id)");
        file.Execute("INSERT INTO Tbl_Dialog VALUES (987.0)");
        file.Execute("INSERT INTO Tbl_Present VALUES ('built-in', 'd1', 4, 'yes')");
        file.Execute("INSERT INTO Tbl_Score VALUES ('many', 'Ann', 'US', '2026-12-31 10:00:00')");
    }
    const auto stops = testing::ThrowsMessage<engine::Unrecoverable>(
        testing::AllOf(testing::HasSubstr("save.db is damaged"), testing::HasSubstr("no whole number")));
    Start();
    // Each lookup meets one of the rows spoiled above: the dialog's number, the present's Reported
    // and the score.
    const std::function<void()> lookups[] = {
        [] { Save().IsDialogAccepted(987); },
        [] {
            Save().IsPresentTaken({GameSettings::kBuiltInServer, "d1", 4});
        },
        [] { Save().GetScore(); },
    };
    for (const auto& lookup : lookups)
        EXPECT_THAT(lookup, stops);

    // At launch, where the start would go on without the rest of itself.
    game.reset();
    // Mends Reported and spoils the number instead, so this row is now met during Start and not by
    // a later lookup.
    engine::Database(SaveFile()).Execute("UPDATE Tbl_Present SET Present_Id = 'four', Reported = 0");
    EXPECT_THAT([this] { Start(); }, stops);
    std::string kept;
    engine::Database(SaveFile())
        .ForEachRow("SELECT Present_Id FROM Tbl_Present", {},
                    [&](const engine::Database::Row& row) { kept = row.Text("Present_Id"); });
    EXPECT_EQ(kept, "four");
}

TEST_F(SaveRecord, ACounterThatIsNoWholeNumberStopsTheGameAndIsLeftAsItIs) {
    Start().Quit();
    game.reset();
    // Text, a fraction, NULL and a blob in the counters, then text among the stars. Each is tried
    // alone, as the whole file is put back at the end of the round.
    for (const char* damage : {"UPDATE Tbl_Data_Int SET Data = 'abc' WHERE Id = 13",
                               "UPDATE Tbl_Data_Int SET Data = 2.5 WHERE Id = 2",
                               "UPDATE Tbl_Data_Int SET Data = NULL WHERE Id = 3",
                               "UPDATE Tbl_Data_Int SET Data = x'0102' WHERE Id = 13",
                               "INSERT INTO Tbl_Stage VALUES (0, 1, 'three')"}) {
        const std::string whole = engine::ReadFile(SaveFile());
        {
            engine::Database file(SaveFile());
            file.Transaction([&] { file.Execute(damage); });
        }
        // Read after the damage is committed and the handle closed, so any later difference comes
        // from the failed Start.
        const std::string damaged = engine::ReadFile(SaveFile());
        EXPECT_THAT([this] { Start(); },
                    testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr("save.db")))
            << damage;
        EXPECT_TRUE(engine::ReadFile(SaveFile()) == damaged) << damage;
        game.reset();
        engine::ReplaceFile(SaveFile(), whole);
    }

    // What affinity makes a whole number is one.
    engine::Database(SaveFile()).Execute("UPDATE Tbl_Data_Int SET Data = '12' WHERE Id = 13");
    Start();
    EXPECT_EQ(Save().data.diamondPoint, 12);
}

}  // namespace
