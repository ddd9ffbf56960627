#include <sys/resource.h>

#include <csignal>
#include <functional>
#include <memory>

#include "core/save/save_data.h"
#include "engine/storage/database.h"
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

TEST_F(UnwritableSave, AWriteThatFailsStopsTheGameWithTheFileAndWhatToDoAndKeepsWhatWasSaved) {
    using Step = void (UnwritableSave::*)();
    // On a full disk the purchase server could not take the payment in the first place.
    const struct {
        const char* doing;
        Step start;
        Step act;
        std::unique_ptr<Unwritable> (*cause)();
    } cases[] = {
        {"clearing a stage on a full disk", &UnwritableSave::StartAStage, &UnwritableSave::ClearAStage,
         MakeFull},
        {"clearing a stage when read-only", &UnwritableSave::StartAStage, &UnwritableSave::ClearAStage,
         MakeReadOnly},
        {"buying a pack when read-only", &UnwritableSave::StartOnTheMap, &UnwritableSave::BuyAPack,
         MakeReadOnly},
        {"quitting on a full disk", &UnwritableSave::StartOnTheTitle, &UnwritableSave::Quit, MakeFull},
        {"quitting when read-only", &UnwritableSave::StartOnTheTitle, &UnwritableSave::Quit, MakeReadOnly},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.doing);
        (this->*test.start)();
        const int diamonds = Record().diamondPoint;
        const std::string saved = Held();
        auto unwritable = test.cause();
        EXPECT_THAT(StopOf([&] { (this->*test.act)(); }),
                    testing::AllOf(testing::HasSubstr(SaveFile().string()),
                                   testing::HasSubstr("free some space"), testing::HasSubstr("writable")));
        unwritable.reset();
        game.reset();
        EXPECT_EQ(Held(), saved);
        EXPECT_EQ(IntegrityOfTheFile(), "ok");

        // The payment that could not be credited is still the store's to deliver.
        Start();
        EXPECT_EQ(Record().diamondPoint, diamonds + (test.act == &UnwritableSave::BuyAPack ? 6 : 0));
    }
}

}  // namespace
