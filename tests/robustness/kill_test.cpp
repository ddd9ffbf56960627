#include <fcntl.h>
#include <fmt/core.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <map>
#include <nlohmann/json.hpp>
#include <numeric>
#include <optional>
#include <random>
#include <set>

#include "engine/device/resources.h"
#include "engine/storage/database.h"
#include "engine/storage/file.h"
#include "framework/basic/game_settings.h"
#include "host/save_file.h"
#include "support/program.h"
#include "support/temp_dir.h"

namespace {

using Json = nlohmann::json;
using Clock = std::chrono::steady_clock;

int FromEnvironment(const char* name, int otherwise) {
    const char* value = std::getenv(name);
    return value ? std::atoi(value) : otherwise;
}

/// The moment of the kill came while the game was busy with a command.
struct Killed {};

/// `plinkett-drive` in a process of its own, which is killed at a set moment, whatever it is doing then.
class Child {
public:
    /// So long after the game was given a command: counted in commands, so that a slow build plays as far.
    struct Moment {
        int command = 0;
        std::chrono::microseconds delay{};
    };

    Child(const std::vector<std::string>& arguments, const std::filesystem::path& said, Moment kill)
        : moment(kill) {
        int commands[2];
        int answers[2];
        if (pipe2(commands, O_CLOEXEC) != 0 || pipe2(answers, O_CLOEXEC) != 0)
            throw std::runtime_error("no pipe");
        const int log = open(said.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
        pid = support::StartProgram(arguments, {commands[0], answers[1], log});
        close(log);
        close(commands[0]);
        close(answers[1]);
        in = commands[1];
        out = answers[0];
    }

    Child(const Child&) = delete;

    ~Child() {
        Kill();
        close(in);
        close(out);
    }

    /// The answer to one command. Throws `Killed` once the moment of the kill has come.
    Json Ask(const std::string& command) {
        const std::string line = command + "\n";
        if (pid <= 0 || write(in, line.data(), line.size()) != static_cast<ssize_t>(line.size()))
            throw std::runtime_error("plinkett-drive took no more commands");
        if (++asked == moment.command)
            killAt = Clock::now() + moment.delay;
        for (;;) {
            if (const size_t end = pending.find('\n'); end != std::string::npos) {
                Json answer = Json::parse(pending.substr(0, end));
                pending.erase(0, end + 1);
                return answer;
            }
            Await();
        }
    }

    /// Moves the kill to so long from now, unless it comes sooner.
    void KillWithin(std::chrono::microseconds delay) {
        const Clock::time_point moment = Clock::now() + delay;
        killAt = killAt ? std::min(*killAt, moment) : moment;
    }

    void Kill() {
        if (pid <= 0)
            return;
        kill(pid, SIGKILL);
        waitpid(pid, nullptr, 0);
        pid = 0;
    }

private:
    void Await() {
        if (killAt && !AnswersBefore(*killAt)) {
            Kill();
            throw Killed{};
        }
        char buffer[65536];
        const ssize_t got = read(out, buffer, sizeof buffer);
        if (got <= 0)
            throw std::runtime_error("plinkett-drive ended on its own");
        pending.append(buffer, static_cast<size_t>(got));
    }

    bool AnswersBefore(Clock::time_point moment) const {
        const auto left = std::chrono::duration_cast<std::chrono::nanoseconds>(moment - Clock::now()).count();
        const timespec wait{.tv_sec = left / 1'000'000'000, .tv_nsec = left % 1'000'000'000};
        pollfd answers{.fd = out, .events = POLLIN, .revents = 0};
        return left > 0 && ppoll(&answers, 1, &wait, nullptr) > 0;
    }

    Moment moment;
    int asked = 0;
    std::optional<Clock::time_point> killAt;
    pid_t pid = 0;
    int in = -1;
    int out = -1;
    std::string pending;
};

/// The four items that open with a stage, as the ready window and the record name them.
struct ItemKind {
    const char* entry;
    const char* counter;
    const char* sprite;  ///< In the window that gives it.
    int row;             ///< In `Tbl_Data_Int`.
    int category;        ///< In the reports of its use.
    bool safe;           ///< A stage of one shot is cleared with it all the same.
    int opens;           ///< The Normal stage whose opening gives it.
};

constexpr std::array<ItemKind, 4> kItems{{
    {"AllColorBubble", "allColorBubblePoint", "block_19_1", 10, 15, true, 5},
    {"BombBubble", "bombBubblePoint", "block_18_1", 11, 14, false, 10},
    {"SameColorBubble", "sameColorBubblePoint", "block_22_1", 12, 16, false, 20},
    {"Reflection", "reflectionPoint", "reflect", 14, 17, true, 30},
}};

/// What the player has seen: a result window with its stars, a balance after a purchase, and the other
/// changes of the record, each as the game held it once its screen had shown it.
struct Shown {
    std::map<int, int> stars;  ///< The most for each stage.
    int diamonds = 0;
    int launches = 0;                ///< Counted by the record.
    int days = 0;                    ///< Of the day's bonus, once its window showed.
    std::array<bool, 4> unlocked{};  ///< Each item given by the window of a stage that opened.
    std::optional<bool> musicOn;     ///< As the settings showed it, unless a switch was under way.
};

/// What the save file holds, read behind the game's back.
struct Saved {
    std::map<int, int> stars;
    int diamonds = 0;
    int credits = 0;  ///< Payments credited.
    int launches = 0;
    int days = 0;
    int breakBubbles = 0;  ///< Given by presents, and by nothing else here.
    std::array<int, 4> items{};
    bool musicOn = true;
    double playTime = 0;

    /// How many stages from the first are cleared, as the game reads them.
    int Cleared() const {
        int stage = 0;
        while (stars.contains(stage + 1))
            ++stage;
        return stage;
    }
};

constexpr int kLaunchRow = 1;
constexpr int kDayRow = 5;
constexpr int kMuteRow = 6;  ///< 0 when muted.
constexpr int kBreakBubbleRow = 8;
constexpr int kDiamondRow = 13;
constexpr int kPlayTimeRow = 2;  ///< In `Tbl_Data_Str`.
constexpr int kPresents = 300;   ///< Of one break bubble each, more than the launches take.
constexpr int kPack = 6;         ///< The diamonds of the pack bought.
constexpr int kStages = 1000;
constexpr char kNext[] = "Result/Window/Contents/Retry";
constexpr char kStart[] = "ReadyWindow/Window/Start";
constexpr char kPlaying[] = "Hud/Pause";

/// Three stars, two and one: a shot straight up clears each stage with so many shots left.
int ShotsOf(int stage) {
    constexpr int kShots[] = {9, 8, 5};
    return kShots[stage % 3];
}

/// Plays, buys, takes presents and the day's bonus, spends items and switches the music in the real game,
/// kills it at random moments, and expects each launch to find all that the player had seen, and all that
/// the server was told, before the kill. `PLINKETT_KILLS` sets how many, and `PLINKETT_KILL_SEED` which.
class Kills : public testing::Test {
protected:
    void SetUp() override {
        std::signal(SIGPIPE, SIG_IGN);
        std::filesystem::create_directories(folder / "data");
        engine::ReplaceFile(folder / "settings.toml",
                            fmt::format("[device]\ncountry = \"US\"\n[servers]\ncontent = \"{}\"\n",
                                        (folder / "content.json").string()));
        WriteStages();
        WritePresents();
        SkipTheTutorial();
    }

    /// The stand-in server's own content, with many more presents.
    void WritePresents() const {
        Json content =
            Json::parse(engine::ReadFile(engine::Resources::AssetFolder() / "resources/server/default.json"));
        Json& presents = content["presents"] = Json::array();
        for (int present = 1; present <= kPresents; ++present)
            presents.push_back(
                {{"name", fmt::format("break-bubble-{}", present)},
                 {"type", 11},
                 {"amount", 1},
                 {"message", {{"jp", "ブレイクバブル"}, {"en", fmt::format("Present {}", present)}}}});
        engine::ReplaceFile(folder / "content.json", content.dump());
    }

    void WriteStages() const {
        Json stages = Json::array();
        for (int stage = 1; stage <= kStages; ++stage) {
            stages.push_back(std::to_string(ShotsOf(stage)));
            stages.push_back("----1a1----");
        }
        const Json file{{"stageCount", kStages},
                        {"stage", stages},
                        {"difficultStageCount", 1},
                        {"difficultStage", {"9", "----1a1----"}}};
        engine::ReplaceFile(folder / "stages.json", file.dump());
    }

    /// The first two stages coach the player, whose shots they choose.
    void SkipTheTutorial() const {
        host::PrepareSaveFile(SaveFile(), GameSettings::kBuiltInServer);
        engine::Database(SaveFile()).Execute("INSERT INTO Tbl_Stage VALUES (0, 1, 3), (0, 2, 3)");
    }

    std::filesystem::path SaveFile() const { return folder / "data/save.db"; }

    Child Launch(Child::Moment kill) {
        return Child({support::ProgramPath("plinkett-drive").string(), "--data-dir",
                      (folder / "data").string(), "--config", (folder / "settings.toml").string(), "--stages",
                      (folder / "stages.json").string(), "--seed", std::to_string(random())},
                     said, kill);
    }

    /// Opens the file as the game's start does, and reads it.
    Saved Read() const {
        host::PrepareSaveFile(SaveFile(), GameSettings::kBuiltInServer);
        engine::Database file(SaveFile());
        Saved saved;
        file.ForEachRow("SELECT Stage_Id, Stage_Data FROM Tbl_Stage WHERE Game_Mode = 0", {},
                        [&](const engine::Database::Row& row) {
                            saved.stars[row.Int("Stage_Id")] = row.Int("Stage_Data");
                        });
        std::map<int, int> counters;
        file.ForEachRow("SELECT Id, Data FROM Tbl_Data_Int", {},
                        [&](const engine::Database::Row& row) { counters[row.Int("Id")] = row.Int("Data"); });
        saved.diamonds = counters[kDiamondRow];
        saved.launches = counters[kLaunchRow];
        saved.days = counters[kDayRow];
        saved.musicOn = !counters.contains(kMuteRow) || counters[kMuteRow] != 0;
        saved.breakBubbles = counters[kBreakBubbleRow];
        for (size_t item = 0; item < kItems.size(); ++item)
            saved.items[item] = counters[kItems[item].row];
        file.ForEachRow(
            "SELECT Data FROM Tbl_Data_Str WHERE Id = ?", {kPlayTimeRow},
            [&](const engine::Database::Row& row) { saved.playTime = std::stod(row.Text("Data")); });
        file.ForEachRow("SELECT count(*) AS n FROM Tbl_Credit", {},
                        [&](const engine::Database::Row& row) { saved.credits = row.Int("n"); });
        return saved;
    }

    /// What the game server has been told.
    struct Told {
        int presentsTaken = 0;
        std::array<int, 4> itemsUsed{};
        int firstLogins = 0;
    };

    Told ReadServer() const {
        Told told;
        engine::Database server(folder / "data/server.db");
        server.ForEachRow("SELECT count(*) AS n FROM presents WHERE taken_time <> ''", {},
                          [&](const engine::Database::Row& row) { told.presentsTaken = row.Int("n"); });
        server.ForEachRow("SELECT path, fields FROM reports", {}, [&](const engine::Database::Row& row) {
            const Json fields = Json::parse(row.Text("fields"));
            const auto field = [&](const char* name) { return fields.value(name, std::string()); };
            const std::string path = row.Text("path");
            if (path.ends_with("insertUserAction") && field("action_category") == "0")
                ++told.firstLogins;
            for (size_t item = 0; item < kItems.size(); ++item) {
                told.itemsUsed[item] += path.ends_with("insertUserItems") && field("item_id") == "1" &&
                                        field("item_category") == std::to_string(kItems[item].category);
            }
        });
        return told;
    }

    /// The payments that the purchase server has verified.
    int Verified() const {
        int payments = 0;
        engine::Database(folder / "data/server.db")
            .ForEachRow("SELECT count(*) AS n FROM purchases", {},
                        [&](const engine::Database::Row& row) { payments = row.Int("n"); });
        return payments;
    }

    /// A payment is credited once, whatever the kills and the failures of the store: each launch adds to the
    /// diamonds that no payment explains less than a pack (a login bonus gives one).
    void ExpectOneCreditEachPayment(const Saved& before, const Saved& after, int kill) const {
        const int unpaidBefore = before.diamonds - kPack * before.credits;
        const int unpaidAfter = after.diamonds - kPack * after.credits;
        EXPECT_GE(unpaidAfter, unpaidBefore) << "after kill " << kill;
        EXPECT_LT(unpaidAfter - unpaidBefore, kPack) << "after kill " << kill;
    }

    /// With a directory in the place of its draft, the store cannot write its file, so it cannot confirm.
    std::filesystem::path StoreBlock() const { return folder / "data/store.txt.new"; }

    void ExpectAllShownIsSaved(const Saved& before, const Saved& saved, int kill) const {
        for (const auto& [stage, stars] : shown.stars) {
            EXPECT_GE(saved.stars.contains(stage) ? saved.stars.at(stage) : 0, stars)
                << "stage " << stage << " after kill " << kill;
        }
        EXPECT_GE(saved.diamonds, shown.diamonds) << "after kill " << kill;
        EXPECT_GE(saved.launches, shown.launches) << "after kill " << kill;
        EXPECT_GE(saved.days, shown.days) << "after kill " << kill;
        if (shown.musicOn) {
            EXPECT_EQ(saved.musicOn, *shown.musicOn) << "after kill " << kill;
        }
        if (leftTheTitle) {
            EXPECT_GT(saved.playTime, before.playTime) << "after kill " << kill;
        }

        // What the server was told was given or spent stays so.
        const Told told = ReadServer();
        EXPECT_GE(saved.breakBubbles, told.presentsTaken) << "after kill " << kill;
        EXPECT_LE(saved.breakBubbles, std::ssize(presentsTapped)) << "each once, after kill " << kill;
        EXPECT_LE(told.firstLogins, 1) << "after kill " << kill;
        for (size_t item = 0; item < kItems.size(); ++item) {
            // Each is given once, with the clear that opens its stage, and spent only by a start that chose
            // it.
            const bool given = shown.unlocked[item] || saved.Cleared() >= kItems[item].opens - 1;
            EXPECT_GE(saved.items[item], int{given} - spendsStarted[item])
                << kItems[item].entry << " after kill " << kill;
            EXPECT_LE(saved.items[item], 1 - told.itemsUsed[item])
                << kItems[item].entry << " after kill " << kill;
        }
    }

    /// The game's own reading of the record agrees with the file's.
    static void ExpectTheGameReads(Child& game, const Saved& saved) {
        const Json record = game.Ask("record");
        const std::vector<int> stars = record.at("stageStars");
        EXPECT_EQ(static_cast<int>(stars.size()), saved.Cleared());
        for (int stage = 1; stage <= std::ssize(stars); ++stage)
            EXPECT_EQ(stars[static_cast<size_t>(stage - 1)], saved.stars.at(stage)) << "stage " << stage;
        EXPECT_EQ(record.at("diamondPoint"), saved.diamonds);
    }

    // The player's moves, each answered by the game.

    static Json Look(Child& game) { return game.Ask("look"); }

    static const Json* Find(const Json& look, const char* kind, std::string_view pathEnd) {
        for (const Json& item : look.at(kind)) {
            if (item.at("path").get<std::string>().ends_with(pathEnd))
                return &item;
        }
        return nullptr;
    }

    static void Tap(Child& game, const Json& button) {
        game.Ask(fmt::format("tap {} {}", button.at("x").get<int>(), button.at("y").get<int>()));
        game.Ask("settle");
    }

    /// The button that closes a window that opened on its own, if one is open: the day's login bonus, an
    /// item's first showing, or the offer of a video.
    static const Json* FindNotice(const Json& look) {
        for (const char* button : {"LoginBonus/Window/OK", "UnlockWindow/Window/OK", "Reward/Window/Close"}) {
            if (const Json* found = Find(look, "buttons", button))
                return found;
        }
        return nullptr;
    }

    /// Waits for a motion to bring one of the buttons within reach, and tells where a tap would reach it.
    /// Closes any notice on the way, once what it gave is noted.
    Json Await(Child& game, const std::vector<std::string_view>& buttons) {
        for (int tenth = 0; tenth < 60; ++tenth) {
            const Json look = Look(game);
            for (std::string_view button : buttons) {
                if (const Json* found = Find(look, "buttons", button))
                    return *found;
            }
            if (const Json* notice = FindNotice(look)) {
                Note(game, look);
                Tap(game, *notice);
            } else {
                game.Ask("step 6");
            }
        }
        throw std::runtime_error(
            fmt::format("{} never came within reach in {}", buttons.front(), Look(game).dump()));
    }

    void Press(Child& game, std::string_view button) { Tap(game, Await(game, {button})); }

    /// The day's bonus and the item of a stage that opens are the player's once their window shows.
    void Note(Child& game, const Json& look) {
        if (Find(look, "buttons", "LoginBonus/Window/OK"))
            shown.days = std::max(shown.days, game.Ask("record").at("totalLoginDay").get<int>());
        if (const Json* item = Find(look, "sprites", "UnlockWindow/Window/Item")) {
            for (size_t kind = 0; kind < kItems.size(); ++kind)
                shown.unlocked[kind] = shown.unlocked[kind] || item->at("name") == kItems[kind].sprite;
        }
    }

    /// Turns the music off or on in the title's settings.
    void SwitchMusic(Child& game) {
        Press(game, "Settings");
        shown.musicOn.reset();
        Press(game, "SettingsDialog/Window/Music");
        shown.musicOn = Find(Look(game), "sprites", "SettingsDialog/Window/Music/Face/Mark") != nullptr;
        Press(game, "SettingsDialog/Window/Close");
    }

    /// Takes the first present of the map's box that can be taken, and notes which it was.
    void TakeAPresent(Child& game) {
        Press(game, "GiftHud/Presents");
        const Json get = Await(game, {"/Get"});
        std::string row = get.at("path");
        row.erase(row.size() - std::string_view("/Get").size());
        const Json look = Look(game);
        if (const Json* text = Find(look, "labels", row + "/Text"))
            presentsTapped.insert(text->at("text").get<std::string>());
        // Now and then the kill comes as the present is granted, before or after the server hears of it: a
        // tap and the settling after it take some 3 ms.
        if (random() % 3 == 0)
            game.KillWithin(std::chrono::microseconds(std::uniform_int_distribution<int>(0, 3'000)(random)));
        Tap(game, get);
        Press(game, "GiftWindow/Window/Close");
    }

    /// Starts the stage of the ready window, now and then with an item that the player holds.
    void Start(Child& game) {
        Await(game, {kStart});
        const Json record = game.Ask("record");
        for (size_t kind = 0; kind < kItems.size(); ++kind) {
            if (kItems[kind].safe && record.at(kItems[kind].counter).get<int>() > 0 && random() % 2 == 0) {
                Press(game, std::string("DragPanel/") + kItems[kind].entry);
                ++spendsStarted[kind];
            }
        }
        Press(game, kStart);
    }

    /// Clears the stage with one shot, and notes the stars once the result window has shown them all.
    /// Tells which stage it was.
    int ClearStage(Child& game) {
        Await(game, {kPlaying});
        game.Ask("tap 0 100");
        game.Ask("settle");
        game.Ask("step 300");
        const Json look = Look(game);
        const Json* number = Find(look, "labels", "StageNumber");
        if (!number || !Find(look, "sprites", "ClearLogo"))
            throw std::runtime_error("no clear in " + look.dump());
        int stars = 0;
        for (const Json& sprite : look.at("sprites"))
            stars += sprite.at("name") == "result_star";
        const int stage = std::stoi(number->at("text").get<std::string>());
        shown.stars[stage] = std::max(shown.stars[stage], stars);
        ++results;
        return stage;
    }

    /// Buys a pack of diamonds through the stand-in store, and notes the balance that it then shows. Now and
    /// then the store cannot confirm the payment that it has just taken.
    void BuyDiamonds(Child& game) {
        Press(game, "Purse/Diamonds");
        Press(game, "Pack2");
        Press(game, "PackOffer/Window/Yes");
        const Json box = Look(game);
        if (const Json* buy = Find(box, "buttons", "SystemStore/Content/Buy")) {
            game.Ask(fmt::format("tap {} {}", buy->at("x").get<int>(), buy->at("y").get<int>()));
            if (random() % 3 == 0) {
                std::filesystem::create_directory(StoreBlock());
                ++unconfirmed;
            }
            game.Ask("settle");
        }
        const Json look = Look(game);
        const Json* balance = Find(look, "labels", "DiamondShop/Window/Balance/Count");
        if (!balance)
            throw std::runtime_error("no balance after a purchase");
        shown.diamonds = std::max(shown.diamonds, std::stoi(balance->at("text").get<std::string>()));
        ++purchases;
        std::filesystem::remove(StoreBlock());
        Press(game, "DiamondShop/Window/Close");
    }

    static std::string MapButton(int stage) { return fmt::format("Map/{:03}", stage); }

    /// Goes from the title to the map, takes a present and buys there, and goes into the first stage not
    /// cleared. Now and then it switches the music first.
    void EnterStage(Child& game, int stage, int launch) {
        game.Ask("settle");
        shown.launches = std::max(shown.launches, game.Ask("record").at("loginTotal").get<int>());
        // Each launch comes on a new day, and the lives come back meanwhile, so that each start has one.
        game.Ask(fmt::format("clock {}", launch * 86'400 + 10'800));
        if (random() % 4 == 0)
            SwitchMusic(game);
        Press(game, "Menu/Play");
        Press(game, "Stages");
        leftTheTitle = true;
        if (random() % 2 == 0)
            TakeAPresent(game);
        // Not always, for a purchase saves the whole record, and would hide a change that was not saved.
        if (random() % 2 == 0)
            BuyDiamonds(game);
        Press(game, MapButton(stage));
        Start(game);
    }

    /// Plays from the first stage not cleared on, buying now and then, until the kill.
    void Play(Child& game, int stage, int launch) {
        EnterStage(game, stage, launch);
        for (;;) {
            stage = ClearStage(game);
            Press(game, kNext);
            // A replay goes straight on to the next stage, a first clear to the map and its ready window,
            // and the last clear of a world to the map of the next.
            const std::string map = MapButton(stage + 1);
            const std::string next = Await(game, {kStart, kPlaying, map}).at("path");
            if (next.ends_with(kPlaying))
                continue;
            if (next.ends_with(kStart) && random() % 2 == 0)
                Press(game, "ReadyWindow/Window/Close");
            if (!Await(game, {kStart, map}).at("path").get<std::string>().ends_with(kStart)) {
                if (random() % 2 == 0)
                    BuyDiamonds(game);
                Press(game, map);
            }
            Start(game);
        }
    }

    support::TempDir folder;
    std::filesystem::path said = folder / "said.txt";  ///< What the game wrote to its standard error.
    std::mt19937_64 random{static_cast<uint64_t>(FromEnvironment("PLINKETT_KILL_SEED", 1))};
    Shown shown;
    bool leftTheTitle = false;             ///< In this launch, which has played a whole second by then.
    std::set<std::string> presentsTapped;  ///< By their texts, each present once however often it was.
    std::array<int, 4> spendsStarted{};    ///< Starts with each item chosen.
    int results = 0;
    int purchases = 0;
    int unconfirmed = 0;  ///< Purchases whose confirmation failed.
};

TEST_F(Kills, AllThatWasShownBeforeAKillIsThereAfterIt) {
    const int kills = FromEnvironment("PLINKETT_KILLS", 8);
    // Entering a stage takes some 60 commands, and clearing one some 20.
    std::uniform_int_distribution<int> command(1, 600);
    std::uniform_int_distribution<int> delay(0, 20'000);  // Microseconds: a command takes some 2,000.
    Saved saved = Read();
    for (int kill = 1; kill <= kills; ++kill) {
        ASSERT_LT(saved.Cleared(), kStages);
        std::filesystem::remove(StoreBlock());  // A kill may have come while the store could not write.
        const Saved before = saved;
        leftTheTitle = false;
        Child game = Launch({command(random), std::chrono::microseconds(delay(random))});
        try {
            ExpectTheGameReads(game, saved);
            game.Ask("settle");
            // Whatever a kill cut short, the server has heard of each present granted once a launch settles.
            EXPECT_EQ(ReadServer().presentsTaken, saved.breakBubbles) << "at launch " << kill;
            Play(game, saved.Cleared() + 1, kill);
        } catch (const Killed&) {
        } catch (const std::exception& error) {
            FAIL() << error.what() << " before kill " << kill << "; it said: " << engine::ReadFile(said);
        }
        ASSERT_NO_THROW(saved = Read()) << "after kill " << kill;
        ExpectAllShownIsSaved(before, saved, kill);
        ExpectOneCreditEachPayment(before, saved, kill);
        if (HasFailure())
            return;
    }

    // A last launch verifies, credits and confirms whatever payment was left open.
    std::filesystem::remove(StoreBlock());
    {
        Child game = Launch({});
        game.Ask("settle");
        game.Ask("quit");
    }
    const Saved last = Read();
    ExpectOneCreditEachPayment(saved, last, kills + 1);
    EXPECT_EQ(last.credits, Verified());
    EXPECT_EQ(engine::ReadFile(folder / "data/store.txt"), "") << "every payment is confirmed";

    const Told told = ReadServer();
    EXPECT_EQ(told.presentsTaken, last.breakBubbles) << "the server has heard of every present taken";
    std::cout << kills << " kills after " << results << " results and " << purchases << " purchases shown, "
              << unconfirmed << " of them not confirmed; " << last.credits << " payments credited; "
              << told.presentsTaken << " presents taken, " << shown.days << " days of the bonus, "
              << std::ranges::count(shown.unlocked, true) << " items unlocked, "
              << std::accumulate(told.itemsUsed.begin(), told.itemsUsed.end(), 0) << " spent, "
              << last.launches << " launches counted, " << last.playTime << " s of play\n";
    EXPECT_GT(shown.stars.size(), 0u);
    EXPECT_GT(shown.diamonds, 0);
}

}  // namespace
