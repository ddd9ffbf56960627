#include "server/database.h"

#include <fmt/core.h>
#include <sqlite3.h>

#include <cstdint>
#include <nlohmann/json.hpp>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace server {
namespace {

constexpr int kApplicationId = 0x504C4B53;  // "PLKS"
constexpr int kBusyMilliseconds = 5000;

constexpr const char* kSchema = R"(
    CREATE TABLE players(
        id INTEGER PRIMARY KEY, device TEXT NOT NULL UNIQUE, name TEXT, country TEXT,
        stars INTEGER, stars_time TEXT, bonus_day TEXT NOT NULL DEFAULT '');
    CREATE TABLE scores(player INTEGER NOT NULL, points INTEGER NOT NULL, time TEXT NOT NULL);
    CREATE TABLE event_scores(
        event INTEGER NOT NULL, player INTEGER NOT NULL, stars INTEGER NOT NULL, UNIQUE(event, player));
    CREATE TABLE presents(
        id INTEGER PRIMARY KEY, player INTEGER NOT NULL, name TEXT NOT NULL, type INTEGER, stars INTEGER,
        amount INTEGER, message_jp TEXT, message_en TEXT, sent_time TEXT, taken_time TEXT, UNIQUE(player, name));
    CREATE TABLE purchases(
        id INTEGER PRIMARY KEY, store_transaction TEXT NOT NULL UNIQUE, player INTEGER, product TEXT, time TEXT);
    CREATE TABLE reports(time TEXT NOT NULL, player INTEGER, path TEXT NOT NULL, fields TEXT NOT NULL);
)";

/// What the mark of `Keeper` says in the file's table `keeper`.
const char* KeeperName(Keeper keeper) {
    return keeper == Keeper::BuiltIn ? "built-in" : "plinkett-server";
}

/// The file is marked as another kind of server's, which this names.
struct KeptByAnother {
    std::string keeper;
};

/// SQLite's failure, with its extended code.
struct Failure : std::runtime_error {
    Failure(const char* what, int code) : runtime_error(what), code(code) {}

    /// The file, its folder or its disk would not take a write, though the file may well be whole.
    bool IsRefusedWrite() const {
        const int primary = code & 0xff;
        return primary == SQLITE_READONLY || primary == SQLITE_FULL || primary == SQLITE_CANTOPEN ||
               primary == SQLITE_PERM ||
               (primary == SQLITE_IOERR && code != SQLITE_IOERR_READ && code != SQLITE_IOERR_SHORT_READ);
    }

    /// Another program held the file for longer than a use of it waits.
    bool IsInUse() const { return (code & 0xff) == SQLITE_BUSY || (code & 0xff) == SQLITE_LOCKED; }

    int code;
};

int Bind(sqlite3_stmt* statement, int mark, const Json& value) {
    if (value.is_null())
        return sqlite3_bind_null(statement, mark);
    if (value.is_number())
        return sqlite3_bind_int64(statement, mark, value.get<int64_t>());
    const auto& text = value.get_ref<const std::string&>();
    return sqlite3_bind_text(statement, mark, text.data(), static_cast<int>(text.size()), SQLITE_STATIC);
}

Json ReadRow(sqlite3_stmt* statement) {
    Json row = Json::object();
    for (int column = 0; column < sqlite3_column_count(statement); ++column) {
        Json& value = row[sqlite3_column_name(statement, column)];
        if (sqlite3_column_type(statement, column) == SQLITE_INTEGER)
            value = sqlite3_column_int64(statement, column);
        else if (const unsigned char* text = sqlite3_column_text(statement, column))
            value = reinterpret_cast<const char*>(text);
    }
    return row;
}

/// A file that its disk or its mode refuses to write, which may well be whole.
std::runtime_error Unwritable(const std::filesystem::path& file, const char* reason) {
    return std::runtime_error(fmt::format(
        "{} cannot be written ({}); free some space on its disk, or make it and its folder writable, then "
        "start again: what was saved before is kept",
        file.string(), reason));
}

std::runtime_error InUse(const std::filesystem::path& file, const char* reason) {
    return std::runtime_error(
        fmt::format("{} is in use by another program ({}); close that program, then start again: "
                    "what was saved before is kept",
                    file.string(), reason));
}

std::runtime_error Damaged(const std::filesystem::path& file, const char* reason) {
    return std::runtime_error(
        fmt::format("{} cannot be used ({}); restore it, or move it away to start with empty rankings",
                    file.string(), reason));
}

/// Who keeps a file marked so, as the player knows it.
std::string Whose(const std::string& keeper) {
    return keeper == KeeperName(Keeper::BuiltIn) ? "the game's own stand-in" : keeper;
}

/// Every save stays as it is: a game that is refused its server file stops before it opens its save.
std::runtime_error OtherKeepers(const std::filesystem::path& file, Keeper keeper, const std::string& kept) {
    const std::string advice =
        keeper == Keeper::BuiltIn
            ? fmt::format(
                  "serve it with plinkett-server --data-dir {} and name that server under game = in "
                  "the settings' [servers]",
                  file.parent_path().string())
            : "give plinkett-server a --data-dir of its own, not a game's";
    return std::runtime_error(fmt::format(
        "{} is {}'s, not {}'s (a game keeps what it took of a server under the server's name, and under the "
        "other name the same presents would be offered again); {}, then start again: what was saved before "
        "is kept",
        file.string(), Whose(kept), Whose(KeeperName(keeper)), advice));
}

/// What stands at `path` when it is no file, or nothing. A link counts as its end unless `links` is false, as
/// for the files beside the database, which are SQLite's own to make.
std::optional<std::string> WhatIsNoFile(const std::filesystem::path& path, bool links) {
    namespace fs = std::filesystem;
    std::error_code error;
    fs::file_status status = fs::symlink_status(path, error);
    if (error || !fs::exists(status))
        return std::nullopt;
    const std::string target = fs::is_symlink(status) ? fs::read_symlink(path, error).string() : "";
    if (fs::is_symlink(status) && !links)
        return fmt::format("it is a link to {}, not a file", target);
    if (fs::is_symlink(status)) {
        status = fs::status(path, error);
        if (error == std::errc::too_many_symbolic_link_levels)
            return "it is a link that leads round in a loop";
        if (!fs::exists(status))
            return error && error != std::errc::no_such_file_or_directory
                       ? std::nullopt
                       : std::optional(fmt::format("it links to {}, where there is nothing", target));
    }
    switch (status.type()) {
        case fs::file_type::regular:
            return std::nullopt;
        case fs::file_type::directory:
            return "it is a folder, not a file";
        case fs::file_type::fifo:
            return "it is a named pipe, not a file";
        case fs::file_type::socket:
            return "it is a socket, not a file";
        default:
            return "it is a device, not a file";
    }
}

/// SQLite would take a folder for a file that it may not open, wait on a pipe for ever, and start afresh at
/// the end of a link to nothing.
void CheckIsAFile(const std::filesystem::path& file) {
    std::error_code unresolved;
    const std::filesystem::path database = std::filesystem::canonical(file, unresolved);
    std::vector<std::pair<std::filesystem::path, bool>> files{{file, true}};
    for (const char* ending : {"-journal", "-wal", "-shm"})
        files.emplace_back((unresolved ? file : database).string() + ending, false);
    for (const auto& [path, links] : files) {
        if (const std::optional<std::string> what = WhatIsNoFile(path, links)) {
            throw std::runtime_error(
                fmt::format("cannot use {}: {}; move it away, then start again", path.string(), *what));
        }
        // A hard link as much as another: SQLite would write its log over the file at its other name. A copy
        // in its place keeps what SQLite may need of it, such as a log that a crash left.
        std::error_code error;
        if (const uintmax_t names = std::filesystem::hard_link_count(path, error);
            !links && !error && names > 1 &&
            std::filesystem::is_regular_file(std::filesystem::symlink_status(path))) {
            throw std::runtime_error(
                fmt::format("cannot use {}: it is a hard link, one of {} names of one file, which SQLite "
                            "would write over; put a copy of it in its place, then start again",
                            path.string(), names));
        }
    }
}

}  // namespace

Database::Database(const std::filesystem::path& file, Keeper keeper) : connection(nullptr, sqlite3_close) {
    CheckIsAFile(file);
    sqlite3* opened = nullptr;
    // An absolute path cannot be mistaken for one of SQLite's special names.
    const int result = sqlite3_open(std::filesystem::absolute(file).c_str(), &opened);
    connection.reset(opened);
    try {
        Check(result);
        sqlite3_busy_timeout(opened, kBusyMilliseconds);
        Prepare(keeper);
    } catch (const KeptByAnother& other) {
        throw OtherKeepers(file, keeper, other.keeper);
    } catch (const Failure& error) {
        if (error.IsInUse())
            throw InUse(file, error.what());
        throw error.IsRefusedWrite() ? Unwritable(file, error.what()) : Damaged(file, error.what());
    } catch (const std::runtime_error& error) {
        throw Damaged(file, error.what());
    }
}

void Database::Prepare(Keeper keeper) {
    // Before the first read, which would leave the files beside it as read-only as it is.
    if (sqlite3_db_readonly(connection.get(), "main") == 1)
        throw Failure(sqlite3_errstr(SQLITE_READONLY), SQLITE_READONLY);
    if (Run("PRAGMA quick_check(1)").at(0).front() != "ok")
        throw std::runtime_error("it is damaged");
    const bool isNew = Run("SELECT 1 FROM sqlite_master").empty();
    if (!isNew && Run("PRAGMA application_id").at(0).front() != kApplicationId)
        throw std::runtime_error("it is not this server's");

    // With a write-ahead log, a commit does not wait for the disk.
    Run("PRAGMA synchronous = NORMAL");
    Run("PRAGMA journal_mode = WAL");
    if (isNew) {
        const std::string script = fmt::format("{} PRAGMA application_id = {}", kSchema, kApplicationId);
        Transact([&] { Check(sqlite3_exec(connection.get(), script.c_str(), nullptr, nullptr, nullptr)); });
    }
    // The log lets the server read a file that another program is writing, but every request writes. The mark
    // is read and written in that one transaction, so that of two kinds that start at once only one keeps it.
    Transact([&] { Mark(keeper); });
}

void Database::Mark(Keeper keeper) {
    if (keeper == Keeper::None)
        return;
    Run("CREATE TABLE IF NOT EXISTS keeper(name TEXT NOT NULL)");
    const Json marks = Run("SELECT name FROM keeper");
    // A new file, or one from before the mark, is the first kind's that uses it.
    if (marks.empty())
        Run("INSERT INTO keeper VALUES(?)", {KeeperName(keeper)});
    else if (marks.at(0).at("name") != KeeperName(keeper))
        throw KeptByAnother{marks.at(0).at("name").get<std::string>()};
}

Json Database::Run(const char* sql, std::initializer_list<Json> values) {
    sqlite3_stmt* statement = nullptr;
    Check(sqlite3_prepare_v2(connection.get(), sql, -1, &statement, nullptr));
    const std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> owner(statement, sqlite3_finalize);
    for (int mark = 0; const Json& value : values)
        Check(Bind(statement, ++mark, value));

    Json rows = Json::array();
    int result = SQLITE_OK;
    while ((result = sqlite3_step(statement)) == SQLITE_ROW)
        rows.push_back(ReadRow(statement));
    Check(result);
    return rows;
}

void Database::Transact(const std::function<void()>& work) {
    Run("BEGIN IMMEDIATE");
    try {
        work();
        Run("COMMIT");
    } catch (...) {
        sqlite3_exec(connection.get(), "ROLLBACK", nullptr, nullptr, nullptr);
        throw;
    }
}

void Database::Check(int result) const {
    if (result != SQLITE_OK && result != SQLITE_DONE)
        throw Failure(sqlite3_errmsg(connection.get()), sqlite3_extended_errcode(connection.get()));
}

}  // namespace server
