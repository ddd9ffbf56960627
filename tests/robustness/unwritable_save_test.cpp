#include <sys/resource.h>

#include <chrono>
#include <csignal>
#include <functional>
#include <future>
#include <memory>
#include <thread>

#include "core/save/save_data.h"
#include "engine/storage/database.h"
#include "engine/storage/file.h"
#include "playthrough/road.h"

namespace {

/// A save file that takes no more writes, for as long as it lives.
class Unwritable {
public:
    virtual ~Unwritable() = default;
};

/// As a file or folder made read-only: the game's own connection refuses to write.
class ReadOnly : public Unwritable {
public:
    ReadOnly() { Connection().Execute("PRAGMA query_only = ON"); }
    ~ReadOnly() override { Connection().Execute("PRAGMA query_only = OFF"); }

private:
    static engine::Database& Connection() { return SaveData::instance->oRMAccess->dbManager->database(); }
};

/// As a disk that is all but full: no file of the process grows past a few pages, so that the store's small
/// file is still written, and the save file's journal is not.
class Full : public Unwritable {
public:
    Full() {
        getrlimit(RLIMIT_FSIZE, &before);
        const rlimit full{.rlim_cur = 4096, .rlim_max = before.rlim_max};
        setrlimit(RLIMIT_FSIZE, &full);
    }
    ~Full() override { setrlimit(RLIMIT_FSIZE, &before); }

private:
    rlimit before{};
    // Or the signal that a write past the limit raises would end the test.
    decltype(std::signal(SIGXFSZ, SIG_IGN)) handler = std::signal(SIGXFSZ, SIG_IGN);
};

/// As a backup or a shell that holds the file with a write of its own under way, in another connection.
class InUse : public Unwritable {
public:
    explicit InUse(const std::filesystem::path& file) : other(file) { other.Execute("BEGIN EXCLUSIVE"); }
    ~InUse() override { other.Execute("ROLLBACK"); }

private:
    engine::Database other;
};

/// As another program that makes a folder in the place of the save file's journal while the game runs.
class JournalFolder : public Unwritable {
public:
    explicit JournalFolder(const std::filesystem::path& file) : journal(file.string() + "-journal") {
        std::filesystem::create_directory(journal);
    }
    ~JournalFolder() override { std::filesystem::remove(journal); }

private:
    std::filesystem::path journal;
};

class UnwritableSave : public Road {
protected:
    /// What the game said as it stopped.
    static std::string StopOf(const std::function<void()>& act) {
        try {
            act();
        } catch (const engine::Unrecoverable& stop) {
            return stop.what();
        }
        return "it went on";
    }

    /// Every row of the record, the stars and the credited payments, as the file holds them.
    std::string Held() const {
        engine::Database file(SaveFile());
        std::string rows;
        for (const char* table : {"Tbl_Data_Int", "Tbl_Data_Str", "Tbl_Stage", "Tbl_Credit"}) {
            file.ForEachRow(std::string("SELECT * FROM ") + table, {}, [&](const engine::Database::Row& row) {
                rows += std::string(table) + ":" + row.Text("Id") + "=" + row.Text("Data") +
                        row.Text("Stage_Id") + "/" + row.Text("Stage_Data") + row.Text("Transaction_Id") +
                        "\n";
            });
        }
        return rows;
    }

    std::string IntegrityOfTheFile() const {
        std::string verdict;
        engine::Database(SaveFile())
            .ForEachRow("PRAGMA integrity_check", {},
                        [&](const engine::Database::Row& row) { verdict += row.Text("integrity_check"); });
        return verdict;
    }

public:
    void StartAStage() { StartStage(9); }
    void ClearAStage() { Hit(); }

    void StartOnTheMap() { StartOnMap(2); }
    void BuyAPack() {
        Press("Purse/Diamonds");
        Press("Pack2");
        Press("PackOffer/Window/Yes");
        Press("SystemStore/Content/Buy");
    }

    void StartOnTheTitle() { Start(); }
    void Quit() {
        Record().diamondPoint += 10;
        game->Quit();
    }
};

std::unique_ptr<Unwritable> MakeFull() {
    return std::make_unique<Full>();
}

std::unique_ptr<Unwritable> MakeReadOnly() {
    return std::make_unique<ReadOnly>();
}

std::unique_ptr<Unwritable> MakeInUse() {
    return std::make_unique<InUse>(SaveData::instance->oRMAccess->dbManager->File());
}

std::unique_ptr<Unwritable> MakeJournalFolder() {
    return std::make_unique<JournalFolder>(SaveData::instance->oRMAccess->dbManager->File());
}

testing::Matcher<std::string> TellsOfAFolderAtTheJournal(const std::filesystem::path& file) {
    return testing::AllOf(testing::HasSubstr("cannot use " + file.string() +
                                             "-journal: it is a folder, not a file; move it away"),
                          testing::Not(testing::HasSubstr("damaged")));
}

testing::Matcher<std::string> TellsOfAFileThatTakesNoWrites(const std::filesystem::path& file) {
    return testing::AllOf(testing::HasSubstr(file.string()), testing::HasSubstr("free some space"),
                          testing::HasSubstr("writable"));
}

testing::Matcher<std::string> TellsOfAFileInUse(const std::filesystem::path& file) {
    return testing::AllOf(testing::HasSubstr(file.string() + " is in use by another program"),
                          testing::HasSubstr("close that program"),
                          testing::HasSubstr("what was saved before is kept"),
                          testing::Not(testing::HasSubstr("damaged")));
}

TEST_F(UnwritableSave, AWriteThatFailsStopsTheGameWithTheFileAndWhatToDoAndKeepsWhatWasSaved) {
    using Step = void (UnwritableSave::*)();
    // On a full disk the purchase server could not take the payment in the first place.
    const struct {
        const char* doing;
        Step start;
        Step act;
        std::unique_ptr<Unwritable> (*cause)();
        testing::Matcher<std::string> (*told)(const std::filesystem::path&) = TellsOfAFileThatTakesNoWrites;
    } cases[] = {
        {"clearing a stage on a full disk", &UnwritableSave::StartAStage, &UnwritableSave::ClearAStage,
         MakeFull},
        {"clearing a stage when read-only", &UnwritableSave::StartAStage, &UnwritableSave::ClearAStage,
         MakeReadOnly},
        {"clearing a stage while another program holds the file", &UnwritableSave::StartAStage,
         &UnwritableSave::ClearAStage, MakeInUse, TellsOfAFileInUse},
        {"buying a pack when read-only", &UnwritableSave::StartOnTheMap, &UnwritableSave::BuyAPack,
         MakeReadOnly},
        {"quitting on a full disk", &UnwritableSave::StartOnTheTitle, &UnwritableSave::Quit, MakeFull},
        {"quitting when read-only", &UnwritableSave::StartOnTheTitle, &UnwritableSave::Quit, MakeReadOnly},
        {"quitting while another program holds the file", &UnwritableSave::StartOnTheTitle,
         &UnwritableSave::Quit, MakeInUse, TellsOfAFileInUse},
        {"clearing a stage with a folder made at the journal", &UnwritableSave::StartAStage,
         &UnwritableSave::ClearAStage, MakeJournalFolder, TellsOfAFolderAtTheJournal},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.doing);
        (this->*test.start)();
        const int diamonds = Record().diamondPoint;
        const std::string saved = Held();
        auto unwritable = test.cause();
        EXPECT_THAT(StopOf([&] { (this->*test.act)(); }), test.told(SaveFile()));
        unwritable.reset();
        game.reset();
        EXPECT_EQ(Held(), saved);
        EXPECT_EQ(IntegrityOfTheFile(), "ok");

        // The payment that could not be credited is still the store's to deliver.
        Start();
        EXPECT_EQ(Record().diamondPoint, diamonds + (test.act == &UnwritableSave::BuyAPack ? 6 : 0));
    }
}

TEST_F(UnwritableSave, AFileThatAnotherProgramHoldsAtLaunchIsWaitedForAndThenToldAsInUse) {
    Start().Quit();
    game.reset();
    const std::filesystem::path serverFile = folder / dataFolder / "server.db";
    const struct {
        const char* holding;
        std::filesystem::path file;
        std::chrono::milliseconds held;
        // The server's file has a log beside it, which lets others read unless the holder takes the file
        // whole.
        const char* locking;
        bool outlastsTheWait;
    } cases[] = {
        {"the save file for a moment", SaveFile(), std::chrono::milliseconds(1500), "NORMAL", false},
        {"the save file", SaveFile(), std::chrono::minutes(1), "NORMAL", true},
        {"the server's file", serverFile, std::chrono::minutes(1), "EXCLUSIVE", true},
        {"the server's file for writing", serverFile, std::chrono::minutes(1), "NORMAL", true},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.holding);
        const std::string before = engine::ReadFile(test.file);
        std::promise<void> holds;
        std::promise<void> release;
        std::thread other([&] {
            engine::Database connection(test.file);
            connection.Execute(std::string("PRAGMA locking_mode = ") + test.locking);
            connection.Execute("BEGIN EXCLUSIVE");
            connection.Execute("SELECT count(*) FROM sqlite_master");
            holds.set_value();
            release.get_future().wait_for(test.held);
            connection.Execute("ROLLBACK");
        });
        holds.get_future().wait();
        std::string said = "it started";
        try {
            Start();
        } catch (const std::runtime_error& stop) {
            said = stop.what();
        }
        release.set_value();
        other.join();
        game.reset();
        if (test.outlastsTheWait) {
            EXPECT_THAT(said, TellsOfAFileInUse(test.file));
            EXPECT_TRUE(engine::ReadFile(test.file) == before);
        } else {
            EXPECT_EQ(said, "it started");
        }
    }
}

}  // namespace
