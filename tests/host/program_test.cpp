/*
 * Starts the built programs as separate processes and judges them by exit status, output and the
 * files they leave. The tests cover bad input, files that can't be written or are damaged, other
 * things standing where a file belongs, and signals sent while a program waits. Relaunch prepares
 * a used data folder and runs a program on it again, while the last test sets up its own pipes and
 * environment. Both hand over open streams and a function to run in the child, and both collect
 * the child through WaitForEnd, which puts a limit on hanging.
 */
#include <fcntl.h>
#include <fmt/core.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <linux/capability.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <fstream>
#include <limits>
#include <optional>
#include <sstream>
#include <thread>
#include <vector>

#include "engine/storage/database.h"
#include "engine/storage/file.h"
#include "support/program.h"
#include "support/temp_dir.h"
#include "support/trickle.h"

namespace {

TEST(Program, BadInputGetsOneClearLineAndOverwritesNothing) {
    const support::TempDir folder;
    std::filesystem::create_directory(folder / "damaged");
    // JSON that stops in the middle, as a write that was cut short would leave it.
    engine::ReplaceFile(folder / "damaged/prefs.json", "{\"ints\": ");
    engine::ReplaceFile(folder / "bad.toml", "[device]\ncountry = 7\n");
    const auto program = support::ProgramPath("plinkett");

    // The cases run in this order and share one folder. The last one has nothing wrong but the
    // lack of a display, which shows that the same data folder is accepted once the bad option is
    // gone.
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
        // An empty environment hides the display and settings of whoever runs the tests, and HOME
        // leads into the temporary folder. The change of directory lets the cases use relative
        // names.
        const std::string command = "cd '" + folder.Path().string() + "' && env -i HOME=\"$PWD\" '" +
                                    program.string() + "' " + arguments + " 2> said";
        const int status = std::system(command.c_str());
        const std::string said = engine::ReadFile(folder / "said");
        // The shell passes on the program's status, and turns an end by signal into a number above
        // 128. The checks on the text below tell such a crash from a proper complaint.
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) != 0) << arguments;
        EXPECT_THAT(said, testing::HasSubstr(complaint));
        EXPECT_EQ(std::ranges::count(said, '\n'), 1) << said;
    }
    // The damaged file must still be there for the player to repair, not replaced by fresh
    // defaults.
    EXPECT_EQ(engine::ReadFile(folder / "damaged/prefs.json"), "{\"ints\": ");
}

/// A program that waits for ever fails the test, and is stopped.
int WaitForEnd(pid_t child, std::chrono::seconds patience) {
    // The steady clock isn't moved by changes to the system's time, so the limit stays true.
    const auto deadline = std::chrono::steady_clock::now() + patience;
    int status = 0;
    // With WNOHANG, waitpid gives 0 while the child still runs. Once it gives the child's number
    // the child has been collected, and its number must not be used again.
    while (waitpid(child, &status, WNOHANG) == 0) {
        if (std::chrono::steady_clock::now() > deadline) {
            // SIGKILL can't be caught or ignored, so the waitpid that follows comes to an end. It
            // also collects the child, which would otherwise stay as a zombie.
            kill(child, SIGKILL);
            waitpid(child, &status, 0);
            ADD_FAILURE() << "still running after " << patience.count() << " s";
            return status;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return status;
}

/// The game started on a data folder that it has used before, once the folder's files have been spoiled so.
class Relaunch {
public:
    Relaunch() {
        std::filesystem::create_directory(folder / "data");
        // Every server elsewhere, so that the stand-in server and its file stay out of the way.
        engine::ReplaceFile(folder / "far.toml",
                            "[servers]\ngame = \"http://127.0.0.1:9\"\n"
                            "purchase = \"http://127.0.0.1:9\"\n"
                            "analytics = \"http://127.0.0.1:9\"\n"
                            "promotion = \"http://127.0.0.1:9\"\n");
        Run("plinkett-drive", "", {}, "settle\nquit\n");
    }

    /// What the game said on standard error before it stopped; "" when it did not stop.
    std::string Run(const char* program, const char* config, std::optional<rlim_t> fileSize = {},
                    const std::string& commands = {}) const {
        // Both files lie beside the data folder, not in it, so the program never finds them among
        // its own.
        const std::filesystem::path said = folder / "said", in = folder / "in";
        engine::ReplaceFile(in, commands);
        std::vector<std::string> arguments{support::ProgramPath(program).string(), "--data-dir",
                                           (folder / "data").string()};
        // An empty name leaves the option out altogether, so the program uses its usual settings.
        if (*config) {
            arguments.emplace_back("--config");
            arguments.push_back((folder / config).string());
        }
        // Close-on-exec keeps these numbers themselves out of the program, which needs them only
        // as its three standard streams.
        const int input = open(in.c_str(), O_RDONLY | O_CLOEXEC);
        const int nowhere = open("/dev/null", O_WRONLY | O_CLOEXEC);
        const int output = open(said.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
        const pid_t child = support::StartProgram(
            arguments, {input, nowhere, output},
            [fileSize] {
                // Root writes any file whatever its mode: without that power, it is held to the modes as a
                // player is.
                for (const int power : {CAP_DAC_OVERRIDE, CAP_DAC_READ_SEARCH}) {
                    // Root gets its powers anew when a program is executed, limited by this
                    // bounding set, so a drop made before that takes effect in the program. Other
                    // users lack the right to change the set and have no such powers to lose.
                    // _exit leaves without running the test program's own exit handlers in the
                    // child.
                    if (geteuid() == 0 && prctl(PR_CAPBSET_DROP, power, 0, 0, 0) != 0)
                        _exit(126);
                }
                if (fileSize) {
                    // As a shell leaves it, where a write past the limit ends the program unless it says no.
                    std::signal(SIGXFSZ, SIG_DFL);
                    // With 1024, for example, a write that would begin at or beyond byte 1024 of a
                    // file fails with "file too large", provided SIGXFSZ is ignored or caught.
                    const rlimit limit{.rlim_cur = *fileSize, .rlim_max = *fileSize};
                    setrlimit(RLIMIT_FSIZE, &limit);
                }
            },
            std::vector<std::string>{"HOME=" + folder.Path().string()});
        for (const int stream : {input, nowhere, output})
            close(stream);
        const int status = WaitForEnd(child, std::chrono::seconds(60));
        const std::string text = engine::ReadFile(said);
        // Status 0 is a normal end and 1 a failure that was told. An end by signal, such as
        // SIGXFSZ, fails here, and so does the 126 from a setup that didn't work.
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) <= 1) << status << ": " << text;
        // Text from a run that ended well is dropped, so callers can take "" to mean that the
        // program started and quit normally.
        return WIFEXITED(status) && WEXITSTATUS(status) == 0 ? "" : text;
    }

    std::filesystem::path File(const char* name) const { return folder / "data" / name; }

private:
    support::TempDir folder;
};

TEST(Program, AFileThatTakesNoWritesIsToldAsOneAndOnlyADamagedOneAsDamaged) {
    using testing::AllOf;
    using testing::HasSubstr;
    using testing::Not;
    // Builds the matcher for one file name. The two negations matter as much as the rest: advice
    // to move away a healthy save would cost the player their progress.
    const auto unwritable = [](const char* file) {
        return AllOf(HasSubstr(std::string(file) + " cannot be written ("), HasSubstr("free some space"),
                     HasSubstr("writable"), HasSubstr("what was saved before is kept"),
                     Not(HasSubstr("damaged")), Not(HasSubstr("move it away")));
    };
    // Without a further argument, permissions() replaces the whole mode, so the owner's right to
    // write goes as well.
    const auto readOnly = [](const Relaunch& game, const char* file) {
        std::filesystem::permissions(game.File(file), std::filesystem::perms::owner_read);
    };
    // SQLite files begin with a fixed heading, which a run of x's doesn't have, so the file can't
    // be opened as a database.
    const auto spoilt = [](const Relaunch& game, const char* file) {
        engine::ReplaceFile(game.File(file), std::string(8192, 'x'));
    };
    // The Database is a temporary that ends with the statement, so the file is closed before the
    // game opens it.
    const auto older = [](const Relaunch& game, const char*) {
        // Made by an earlier version: it is given its later tables at the start.
        engine::Database(game.File("save.db")).Execute("DROP TABLE Tbl_Dialog");
    };
    // Leaves the file alone, for cases where the size limit or the choice of program is the
    // trouble.
    const auto asItIs = [](const Relaunch&, const char*) {};
    // The lambdas capture nothing and so turn into plain function pointers. Where a case leaves
    // the program out, it is the windowed game.
    const struct {
        const char* doing;
        const char* file;
        void (*spoil)(const Relaunch&, const char*);
        const char* config;
        std::optional<rlim_t> fileSize;
        testing::Matcher<std::string> said;
        const char* program = "plinkett";
    } cases[] = {
        {"a read-only save file", "save.db", readOnly, "far.toml", {}, unwritable("save.db")},
        {"a save file past the size limit", "save.db", older, "far.toml", 1024, unwritable("save.db")},
        {"a read-only server file", "server.db", readOnly, "", {}, unwritable("server.db")},
        {"a server file past the size limit", "server.db", asItIs, "", 1024, unwritable("server.db")},
        {"a damaged save file", "save.db", spoilt, "far.toml", {}, AllOf(HasSubstr("save.db is damaged"))},
        {"a damaged server file",
         "server.db",
         spoilt,
         "",
         {},
         AllOf(HasSubstr("server.db cannot be used"), HasSubstr("move it away"))},
        {"the game's own server file, given to plinkett-server",
         "server.db",
         asItIs,
         "",
         {},
         AllOf(HasSubstr("server.db is the game's own stand-in's, not plinkett-server's"),
               HasSubstr("give plinkett-server a --data-dir of its own"), Not(HasSubstr("damaged")),
               Not(HasSubstr("move it away"))),
         "plinkett-server"},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.doing);
        // A new folder for each case, so that the damage of one can't reach the next.
        const Relaunch game;
        test.spoil(game, test.file);
        // Read after the spoiling and before the run, so it holds the state that the program must
        // leave alone.
        const std::string before = engine::ReadFile(game.File(test.file));
        EXPECT_THAT(game.Run(test.program, test.config, test.fileSize), test.said);
        // Compared outside the macro, which would otherwise print both databases in full when they
        // differ.
        EXPECT_TRUE(engine::ReadFile(game.File(test.file)) == before) << "it is left as it was";
    }
}

/// What stands at a name, and where a link there leads, to tell that it was left as it was.
std::string Standing(const std::filesystem::path& path) {
    std::error_code error;
    // symlink_status looks at the name itself and doesn't follow a link. With an error code, a
    // missing file is one more type and not an exception.
    const std::filesystem::file_status status = std::filesystem::symlink_status(path, error);
    if (std::filesystem::is_symlink(status))
        return "a link to " + std::filesystem::read_symlink(path).string();
    // Only the kind of file is told, not its content: a regular file that was rewritten looks the
    // same here.
    return std::to_string(static_cast<int>(status.type()));
}

// Every file that the game keeps in its data folder, beside its databases and as drafts, through the states
// that another program or a crash can leave it in. A table of them is in docs/architecture.md.
TEST(Program, EveryFileThatTheGameKeepsIsToldForWhatItIsWhateverStandsInItsPlace) {
    namespace fs = std::filesystem;
    using Spoil = void (*)(const fs::path&);
    // Opening a pipe to read waits until somebody opens it to write, and nobody does here. A
    // program that opened it without care would hang until WaitForEnd stops it.
    const Spoil pipe = [](const fs::path& file) { mkfifo(file.c_str(), 0600); };
    // Linux's /dev/full gives zero bytes without end when read and "no space left" when written,
    // so reading to the end of it would never finish.
    const Spoil device = [](const fs::path& file) { fs::create_symlink("/dev/full", file); };
    const Spoil folder = [](const fs::path& file) { fs::create_directory(file); };
    // The target is relative, so it means a file named "gone" in the data folder, which isn't
    // there.
    const Spoil nothing = [](const fs::path& file) { fs::create_symlink("gone", file); };
    // The link names itself, so following it never arrives and the system gives up with an error.
    const Spoil loop = [](const fs::path& file) { fs::create_symlink(file.filename(), file); };
    // A file of the player's outside the folder, which the game may read but never writes over: a copy of
    // what was there.
    const Spoil outside = [](const fs::path& file) {
        // Going up twice leaves the data folder: data/prefs.json becomes a prefs.json beside data.
        const fs::path away = file.parent_path().parent_path() / file.filename();
        // The loop below has renamed the game's own file to end in ".kept", so a link to its copy
        // leads to content that the game can read. Drafts and journals have no such copy and get
        // the word "outside".
        engine::ReplaceFile(away, engine::ReadFileIfAny(file.string() + ".kept").value_or("outside"));
        fs::create_symlink(away, file);
    };
    const Spoil stale = [](const fs::path& file) { engine::ReplaceFile(file, "stale"); };
    // A second name of the player's file outside the folder, which SQLite would write through as it would
    // through a link.
    const Spoil hardLink = [](const fs::path& file) {
        const fs::path away = file.parent_path().parent_path() / file.filename();
        engine::ReplaceFile(away, "outside");
        // Both names lie in one temporary folder, since a hard link can't cross from one file
        // system to another. The link count becomes 2, the number in the message that is expected.
        fs::create_hard_link(away, file);
    };
    constexpr const char* kHardLinkTold =
        "cannot use {}: it is a hard link, one of 2 names of one file, which SQLite would write over; put a "
        "copy of it in its place";
    // Giving a file away takes root's power on Linux. Where that is missing the case reports a
    // failure, so it can't pass without having been set up.
    const Spoil anotherUsers = [](const fs::path& file) {
        engine::ReplaceFile(file, "");
        if (chown(file.c_str(), 65534, 65534) != 0)
            ADD_FAILURE() << "cannot give " << file << " to another user";
    };
    // A pack of diamonds from the stand-in store, whose ledger is written as the sale opens and as it closes.
    constexpr const char* kBuy =
        "settle\npress Menu/Play\npress Stages\nstep 120\npress LoginBonus/Window/OK\npress Purse/Diamonds\n"
        "press Pack2\npress PackOffer/Window/Yes\npress SystemStore/Content/Buy\nsettle\nquit\n";
    // In the expected text, {} stands for the full path of the file in the case. An empty text
    // means that the program must start and say nothing.
    const struct {
        const char* name;
        const char* state;
        Spoil spoil;
        const char* told;         ///< Empty where the game starts.
        const char* remade = "";  ///< A file that the game must write: removed first, and then made anew.
        const char* commands = "settle\nquit\n";
    } cases[] = {
        // The files themselves.
        {"prefs.json", "a named pipe", pipe, "cannot read {}: it is a named pipe, not a file"},
        {"prefs.json", "a link to an endless device", device, "cannot read {}: it is a device, not a file"},
        {"prefs.json", "a folder", folder, "cannot read {}: it is a folder, not a file"},
        {"prefs.json", "a link to nothing", nothing,
         "cannot read {}: it links to gone, where there is nothing"},
        {"prefs.json", "a loop", loop, "cannot read {}: it is a link that leads round in a loop"},
        {"prefs.json", "a link out of the folder", outside, ""},
        {"store.txt", "a named pipe", pipe, "cannot read {}: it is a named pipe, not a file"},
        {"store.txt", "a link to an endless device", device, "cannot read {}: it is a device, not a file"},
        {"store.txt", "a link to nothing", nothing,
         "cannot read {}: it links to gone, where there is nothing"},
        {"store.txt", "a loop", loop, "cannot read {}: it is a link that leads round in a loop"},
        {"objects.json", "a named pipe", pipe, "cannot read {}: it is a named pipe, not a file"},
        {"objects.json", "a link to an endless device", device, "cannot read {}: it is a device, not a file"},
        {"objects.json", "a link to nothing", nothing,
         "cannot read {}: it links to gone, where there is nothing"},
        {"save.db", "a named pipe", pipe, "cannot use {}: it is a named pipe, not a file; move it away"},
        {"save.db", "a link to an endless device", device, "cannot use {}: it is a device, not a file"},
        {"save.db", "a folder", folder, "cannot use {}: it is a folder, not a file; move it away"},
        {"save.db", "a link to nothing", nothing, "cannot use {}: it links to gone, where there is nothing"},
        {"save.db", "a loop", loop, "cannot use {}: it is a link that leads round in a loop; move it away"},
        {"server.db", "a named pipe", pipe, "cannot use {}: it is a named pipe, not a file; move it away"},
        {"server.db", "a link to an endless device", device, "cannot use {}: it is a device, not a file"},
        {"server.db", "a folder", folder, "cannot use {}: it is a folder, not a file; move it away"},
        {"server.db", "a link to nothing", nothing,
         "cannot use {}: it links to gone, where there is nothing"},
        {"server.db", "a loop", loop, "cannot use {}: it is a link that leads round in a loop; move it away"},
        {"lock", "a folder", folder, "cannot use {}: it is a folder, not a file; move it away"},
        {"lock", "a named pipe", pipe, "cannot use {}: it is a named pipe, not a file; move it away"},
        {"lock", "a link out of the folder", outside, "cannot use {}: it is a link to "},
        {"lock", "another user's file", anotherUsers,
         "cannot use {}: Permission denied; it only marks the folder as in use, so move it away"},
        // Drafts left behind: made anew, never followed nor waited on.
        {"prefs.json.new", "a named pipe", pipe, "", "prefs.json"},
        {"prefs.json.new", "a link out of the folder", outside, "", "prefs.json"},
        {"prefs.json.new", "a stale draft", stale, "", "prefs.json"},
        {"prefs.json.new", "a folder", folder, "cannot use {}: it is a folder, not a file; move it away",
         "prefs.json"},
        {"store.txt.new", "a named pipe", pipe, "", "store.txt", kBuy},
        {"store.txt.new", "a link out of the folder", outside, "", "store.txt", kBuy},
        {"store.txt.new", "a folder", folder, "", "", kBuy},
        {"save.db.new", "a link out of the folder", outside, "", "save.db"},
        {"save.db.new", "a named pipe", pipe, "", "save.db"},
        // The files beside the databases, which are theirs to make.
        {"save.db-journal", "a folder", folder, "cannot use {}: it is a folder, not a file; move it away"},
        {"save.db-journal", "a named pipe", pipe, "cannot use {}: it is a named pipe, not a file"},
        {"save.db-journal", "a link out of the folder", outside, "cannot use {}: it is a link to "},
        {"save.db-wal", "a folder", folder, "cannot use {}: it is a folder, not a file; move it away"},
        {"save.db-shm", "a link to an endless device", device, "cannot use {}: it is a link to /dev/full"},
        {"server.db-journal", "a named pipe", pipe, "cannot use {}: it is a named pipe, not a file"},
        {"server.db-wal", "a folder", folder, "cannot use {}: it is a folder, not a file; move it away"},
        {"server.db-shm", "a link to nothing", nothing, "cannot use {}: it is a link to gone, not a file"},
        {"save.db-journal", "a hard link out of the folder", hardLink, kHardLinkTold},
        {"save.db-wal", "a hard link out of the folder", hardLink, kHardLinkTold},
        {"save.db-shm", "a hard link out of the folder", hardLink, kHardLinkTold},
        {"server.db-journal", "a hard link out of the folder", hardLink, kHardLinkTold},
        {"server.db-wal", "a hard link out of the folder", hardLink, kHardLinkTold},
        {"server.db-shm", "a hard link out of the folder", hardLink, kHardLinkTold},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(fmt::format("{} as {}", test.state, test.name));
        const Relaunch game;
        const fs::path file = game.File(test.name);
        // Makes room for what the case puts there, as most of the makers can't replace a file.
        // Names that the first run didn't leave behind need no move.
        if (fs::exists(file))
            fs::rename(file, file.string() + ".kept");
        // Without the finished file the game has to write it again, and so has to go through the
        // draft's name where the case has put something.
        if (*test.remade)
            fs::remove(game.File(test.remade));
        // The order counts: the spoiling comes after the rename that it may copy from, and before
        // the two records that the run is compared with.
        test.spoil(file);
        const std::string before = Standing(file);
        const fs::path away = file.parent_path().parent_path() / file.filename();
        // Empty where there is no such file. The comparison after the run then also catches a file
        // that the game made out there by writing through a link.
        const std::optional<std::string> awayBefore = engine::ReadFileIfAny(away);

        const std::string said = game.Run("plinkett-drive", "", {}, test.commands);
        if (*test.told) {
            // The pattern comes from the table and isn't a constant that fmt can check while
            // compiling, hence fmt::runtime.
            EXPECT_THAT(said, testing::HasSubstr(fmt::format(fmt::runtime(test.told), file.string())));
            EXPECT_EQ(std::ranges::count(said, '\n'), 1) << said;
            EXPECT_EQ(Standing(file), before) << "it is left as it was";
        } else {
            EXPECT_EQ(said, "") << "it starts";
        }
        EXPECT_EQ(engine::ReadFileIfAny(away), awayBefore)
            << "the player's file elsewhere is not written over";
        // Left out where the start is refused, since then nothing has been made anew, as with a
        // folder in place of prefs.json.new.
        if (*test.remade && !*test.told) {
            // Standing doesn't follow links, so this also fails if the draft's link was moved into
            // place as the finished file.
            EXPECT_EQ(Standing(game.File(test.remade)),
                      std::to_string(static_cast<int>(fs::file_type::regular)));
            // Asks about the name itself, so that a link left behind would count even if it led
            // nowhere.
            EXPECT_FALSE(fs::exists(fs::symlink_status(file))) << "the draft is gone";
        }
    }
}

bool IsRunning(pid_t child) {
    // WNOWAIT looks at the child's end without collecting it, so WaitForEnd can still get the
    // status. When nothing has ended, waitid succeeds and leaves si_pid at 0.
    siginfo_t ended{};
    return waitid(P_PID, static_cast<id_t>(child), &ended, WEXITED | WNOHANG | WNOWAIT) == 0 &&
           ended.si_pid == 0;
}

/// How a program ended, as a shell tells it: its exit status, or 128 and the signal that ended it.
int ShellStatus(int status) {
    // An end by SIGTERM, which is 15, gives 143, and an ordinary exit(1) gives 1.
    return WIFSIGNALED(status) ? 128 + WTERMSIG(status) : WEXITSTATUS(status);
}

/// Whether the program waits for the other end of a named pipe to be opened, as it does for one that nobody
/// writes.
bool WaitsOnThePipe(pid_t program, const std::filesystem::path&) {
    // The kernel names here the function that the process sleeps in; on Linux the opening of a
    // named pipe sleeps in wait_for_partner. Where the system hides or lacks the name this stays
    // false, and the caller's time limit takes over.
    std::ifstream file("/proc/" + std::to_string(program) + "/wchan");
    std::string waitsIn;
    file >> waitsIn;
    return waitsIn == "wait_for_partner";
}

bool IsListening(pid_t, const std::filesystem::path& out) {
    return engine::ReadFile(out).find("listening on") != std::string::npos;
}

/// The port of 127.0.0.1 where the program listens, or 0 before it does.
int ListeningPort(pid_t program) {
    const std::filesystem::path own = "/proc/" + std::to_string(program);
    // Holds the inode numbers of the program's open sockets. A link that reads "socket:[48213]"
    // has 14 characters; taking 5 of them from the eighth on leaves "48213".
    std::vector<std::string> sockets;
    std::error_code gone;
    // The error code turns a program that has already ended into an empty listing, where the plain
    // form would throw.
    for (const auto& entry : std::filesystem::directory_iterator(own / "fd", gone)) {
        const std::string target = std::filesystem::read_symlink(entry, gone).string();
        if (target.starts_with("socket:["))
            sockets.push_back(target.substr(8, target.size() - 9));
    }
    // This table lists the connections of the whole network namespace, not just those of the
    // program, which is why a row must match one of the inodes found above.
    std::ifstream table(own / "net/tcp");
    // Skips the line of headings.
    table.ignore(std::numeric_limits<std::streamsize>::max(), '\n');
    for (std::string line; std::getline(table, line);) {
        std::istringstream row(line);
        std::string slot, local, remote, state, queues, timer, retransmits, user, timeout, inode;
        // The fields are separated by blanks and the inode is the tenth, so the ones between are
        // read only to get past them.
        row >> slot >> local >> remote >> state >> queues >> timer >> retransmits >> user >> timeout >> inode;
        constexpr const char* kListening = "0A";
        if (state == kListening && local.starts_with("0100007F:") && std::ranges::count(sockets, inode) > 0)
            return std::stoi(local.substr(9), nullptr, 16);
    }
    return 0;
}

/// Whether the program catches SIGINT and SIGTERM, as the windowed game does once its window is open.
bool CatchesTheStopSignals(pid_t program) {
    std::ifstream status("/proc/" + std::to_string(program) + "/status");
    // Signal n has bit n - 1 in the mask: SIGINT is 2 and SIGTERM 15, which together make 0x4002.
    const uint64_t stop = (uint64_t{1} << (SIGINT - 1)) | (uint64_t{1} << (SIGTERM - 1));
    for (std::string line; std::getline(status, line);) {
        // "SigCgt:" is 7 characters long, and the hexadecimal mask comes after the blanks that
        // follow it. Both bits have to be set, so a program halfway through its setup doesn't
        // count yet.
        if (line.starts_with("SigCgt:"))
            return (std::stoull(line.substr(line.find_first_not_of(" \t", 7)), nullptr, 16) & stop) == stop;
    }
    return false;
}

// Kept outside the function because a plain function pointer can carry no state, and the client
// must go on sending after IsTrickledTo has returned. The test's loop resets it after each case.
std::optional<support::Trickle> trickle;  ///< The client that `IsTrickledTo` starts.

/// Whether a client sends the program's server the head of a request a byte at a time, once a signal would
/// end the program as it ends of itself: a request that goes on for longer than the test.
bool IsTrickledTo(pid_t program, const std::filesystem::path& out) {
    // The server is known by the line it prints, the windowed game by the signals it catches.
    // Either sign will do, as one function serves both programs.
    if (!IsListening(program, out) && !CatchesTheStopSignals(program))
        return false;
    // The sign may come before the port is open. The test's loop then asks again after 10 ms.
    const int port = ListeningPort(program);
    if (port == 0)
        return false;
    // The request has no blank line to end its head, so the server can't take it as complete and
    // has to wait for more.
    trickle.emplace(port, "", "GET / HTTP/1.1\r\nHost: 127.0.0.1\r\nX-Padding: " + std::string(1000, 'x'));
    std::this_thread::sleep_for(std::chrono::milliseconds(300));  // Long enough for the server to wait on it.
    return true;
}

TEST(Program, AFileThatThePlayerNamesMayBeAPipeOrADeviceTheirOwnIsToldAndASignalEndsAWaitForEither) {
    using testing::AllOf;
    using testing::HasSubstr;
    constexpr int kFed = 100;  // A pipe that holds the test's text, as a shell's <(…) gives one.
    // Linux opens the descriptor of that number again under this name, so the program gets the
    // pipe through an ordinary path.
    const std::string fed = "/dev/fd/" + std::to_string(kFed);
    // The fields left out keep their defaults: no signal, status 0, and any output accepted.
    // "ready" is asked only where a signal is given. A wait on a file ends by the signal itself,
    // with 128 and its number, while a server that is already running stops in good order with 0.
    const struct {
        const char* doing;
        const char* program;
        std::string options;  // {0} is the test's folder.
        std::string fedText;
        const char* commands = "settle\nquit\n";
        const char* ownSettingsLink = nullptr;  // What $XDG_CONFIG_HOME/plinkett/settings.toml links to.
        bool (*ready)(pid_t, const std::filesystem::path& out) = nullptr;  // When to send the signal.
        int signal = 0;
        int status = 0;
        testing::Matcher<std::string> said = testing::_;
        testing::Matcher<std::string> out = testing::_;
        const char* unmade = nullptr;    // A file that the settings keep the game from making.
        const char* variable = nullptr;  // One more in the environment, as NAME=value.
    } cases[] = {
        {.doing = "settings from /dev/null",
         .program = "plinkett-drive",
         .options = "--data-dir {0}/data --config /dev/null",
         .out = HasSubstr("{\"settled\":true}")},
        {.doing = "settings from a pipe",
         .program = "plinkett-drive",
         .options = "--data-dir {0}/data --config " + fed,
         .fedText = "[servers]\ngame = \"http://127.0.0.1:9\"\npurchase = \"http://127.0.0.1:9\"\n"
                    "analytics = \"http://127.0.0.1:9\"\npromotion = \"http://127.0.0.1:9\"\n",
         .unmade = "data/server.db"},
        {.doing = "the driver's stages from a pipe",
         .program = "plinkett-drive",
         .options = "--data-dir {0}/data --config /dev/null --scene Stage --stage 2 --stages " + fed,
         .fedText = R"({"stage": ["9", "1", "9", "*b---2"]})",
         .commands = "tap 0 0\nsettle\nfield\nquit\n",
         .out = HasSubstr("\"collectibles\":[[1,0]]")},
        {.doing = "the stand-in's content from a pipe, in the game",
         .program = "plinkett-drive",
         .options = "--data-dir {0}/data --config {0}/fed-content.toml",
         .fedText = R"({"presents": [{"name": "gift", "amount": 3}]})"},
        {.doing = "the server's content from a pipe",
         .program = "plinkett-server",
         .options = "--data-dir {0}/server --content " + fed,
         .fedText = R"({"presents": [{"name": "gift", "amount": 3}]})",
         .ready = IsListening,
         .signal = SIGTERM,
         .out = HasSubstr("listening on http://127.0.0.1:")},
        {.doing = "settings from a terminal, where there is none",
         .program = "plinkett-drive",
         .options = "--data-dir {0}/data --config /dev/tty",
         .status = 1,
         .said = HasSubstr("cannot read /dev/tty: No such device or address")},
        {.doing = "settings from a pipe that the player may not read",
         .program = "plinkett-drive",
         .options = "--data-dir {0}/data --config {0}/unreadable",
         .status = 1,
         .said = HasSubstr("unreadable: Permission denied")},
        {.doing = "the player's own settings as a link to nothing",
         .program = "plinkett-drive",
         .options = "--data-dir {0}/data",
         .ownSettingsLink = "gone",
         .status = 1,
         .said = HasSubstr("config/plinkett/settings.toml: it links to gone, where there is nothing")},
        {.doing = "the player's own settings as a loop of links",
         .program = "plinkett-drive",
         .options = "--data-dir {0}/data",
         .ownSettingsLink = "settings.toml",
         .status = 1,
         .said = AllOf(HasSubstr("config/plinkett/settings.toml: "),
                       HasSubstr("it is a link that leads round in a loop"))},
        {.doing = "SIGTERM while the server waits on its content",
         .program = "plinkett-server",
         .options = "--data-dir {0}/server --content {0}/pipe",
         .ready = WaitsOnThePipe,
         .signal = SIGTERM,
         .status = 128 + SIGTERM},
        {.doing = "SIGINT while the server waits on its content",
         .program = "plinkett-server",
         .options = "--data-dir {0}/server --content {0}/pipe",
         .ready = WaitsOnThePipe,
         .signal = SIGINT,
         .status = 128 + SIGINT},
        {.doing = "SIGTERM while the game waits on its settings",
         .program = "plinkett",
         .options = "--data-dir {0}/data --config {0}/pipe",
         .ready = WaitsOnThePipe,
         .signal = SIGTERM,
         .status = 128 + SIGTERM},
        {.doing = "SIGINT while the game waits on its settings",
         .program = "plinkett",
         .options = "--data-dir {0}/data --config {0}/pipe",
         .ready = WaitsOnThePipe,
         .signal = SIGINT,
         .status = 128 + SIGINT},
        {.doing = "SIGTERM while the game's stand-in waits on its content",
         .program = "plinkett",
         .options = "--data-dir {0}/data --config {0}/piped-content.toml",
         .ready = WaitsOnThePipe,
         .signal = SIGTERM,
         .status = 128 + SIGTERM},
        {.doing = "SIGTERM while a client trickles a request to the server",
         .program = "plinkett-server",
         .options = "--data-dir {0}/server",
         .ready = IsTrickledTo,
         .signal = SIGTERM},
        {.doing = "SIGINT while a client trickles a request to the game's stand-in",
         .program = "plinkett",
         .options = "--data-dir {0}/data",
         .ready = IsTrickledTo,
         .signal = SIGINT,
         .variable = "SDL_VIDEODRIVER=offscreen"},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.doing);
        const support::TempDir folder;
        // Nobody opens this pipe to write, so a program told to read it stays waiting until the
        // signal comes.
        mkfifo((folder / "pipe").c_str(), 0600);
        // Its owner may write but not read. Root would get past that, were the powers not dropped
        // in the child below.
        mkfifo((folder / "unreadable").c_str(), 0200);
        // Settings that name the fed pipe as the content. The program then reads two files in
        // turn, and only the second is a pipe.
        engine::ReplaceFile(folder / "fed-content.toml", fmt::format("[servers]\ncontent = \"{}\"\n", fed));
        engine::ReplaceFile(folder / "piped-content.toml", "[servers]\ncontent = \"pipe\"\n");
        engine::ReplaceFile(folder / "commands", test.commands);
        std::filesystem::create_directories(folder / "config/plinkett");
        // Both targets are relative to the link's own folder: "gone" isn't there, and
        // "settings.toml" is the link itself.
        if (test.ownSettingsLink)
            std::filesystem::create_symlink(test.ownSettingsLink, folder / "config/plinkett/settings.toml");

        int pipe[2];
        ASSERT_EQ(pipe2(pipe, O_CLOEXEC), 0);
        // Written before there is any reader, which works because the texts are far smaller than
        // what a pipe holds. A text larger than that would block the test here.
        ASSERT_EQ(write(pipe[1], test.fedText.data(), test.fedText.size()),
                  static_cast<ssize_t>(test.fedText.size()));
        // Closed before the child is started, so that no writing end is left anywhere. Otherwise
        // the reader would wait for more after the text instead of finding its end.
        close(pipe[1]);
        std::vector<std::string> arguments{support::ProgramPath(test.program).string()};
        // The options are split at blanks after the folder has been filled in, so the path of the
        // temporary folder must not contain any.
        std::istringstream options(fmt::format(fmt::runtime(test.options), folder.Path().string()));
        for (std::string option; options >> option;)
            arguments.push_back(option);
        const int input = open((folder / "commands").c_str(), O_RDONLY | O_CLOEXEC);
        const int output = open((folder / "out").c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0600);
        const int errors = open((folder / "said").c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0600);
        // Home and settings both lead into the temporary folder, so the settings of whoever runs
        // the tests can't change the outcome.
        std::vector<std::string> environment{"HOME=" + folder.Path().string(),
                                             "XDG_CONFIG_HOME=" + (folder / "config").string()};
        if (test.variable)
            environment.emplace_back(test.variable);
        const pid_t child = support::StartProgram(
            arguments, {input, output, errors},
            [fed = pipe[0]] {
                // dup2 gives a copy that stays open in the new program. If the pipe already had
                // this very number, though, dup2 would do nothing and leave it marked to close, so
                // the next line clears the mark in either case.
                dup2(fed, kFed);
                fcntl(kFed, F_SETFD, 0);
                // Without a terminal, as a game started from the menu is, whether or not the tests have one.
                setsid();
                // Held to the modes as a player is, as root too.
                for (const int power : {CAP_DAC_OVERRIDE, CAP_DAC_READ_SEARCH}) {
                    if (geteuid() == 0 && prctl(PR_CAPBSET_DROP, power, 0, 0, 0) != 0)
                        _exit(126);
                }
            },
            environment);
        // The child has its own copies by now. Closing these keeps the test from running out of
        // descriptors over the cases.
        for (const int stream : {pipe[0], input, output, errors})
            close(stream);

        if (test.signal) {
            // Sent anyway after a while, for a system that does not tell where a program waits.
            const auto patience = std::chrono::steady_clock::now() + std::chrono::seconds(5);
            // Looks first whether the program still runs, so a case that fails early ends the wait
            // at once, and "ready" isn't asked about a program that has ended.
            while (IsRunning(child) && !test.ready(child, folder / "out") &&
                   std::chrono::steady_clock::now() < patience)
                std::this_thread::sleep_for(std::chrono::milliseconds(10));
            // This can't hit a stranger even if the child has just ended: it hasn't been collected
            // yet, so its number isn't given to another process.
            kill(child, test.signal);
        }
        // A signal should end the program promptly, so it gets 10 seconds. A whole run of the game
        // may take 60.
        const int status = ShellStatus(WaitForEnd(child, std::chrono::seconds(test.signal ? 10 : 60)));
        const std::string said = engine::ReadFile(folder / "said");
        // Checked against a shell's kind of status, so one number tells a program that stopped
        // itself from one that the signal ended.
        EXPECT_EQ(status, test.status) << said;
        EXPECT_THAT(said, test.said);
        EXPECT_THAT(engine::ReadFile(folder / "out"), test.out);
        if (test.unmade) {
            EXPECT_FALSE(std::filesystem::exists(folder / test.unmade));
        }
        // Stops the client only after the program has ended, so the request was still unfinished
        // when the signal came, and no client is left over for the next case.
        trickle.reset();
    }
}

}  // namespace
