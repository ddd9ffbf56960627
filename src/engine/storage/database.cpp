#include "engine/storage/database.h"

#define SQLITE_HAS_CODEC 1  // Declares the functions that take a key.
#include <fmt/core.h>
#include <sqlite3.h>
#include <sys/stat.h>

#include <algorithm>
#include <limits>
#include <stdexcept>
#include <system_error>

#include "engine/storage/file.h"

namespace engine {
namespace {

int Bind(sqlite3_stmt& statement, int position, int64_t number) {
    return sqlite3_bind_int64(&statement, position, number);
}

int Bind(sqlite3_stmt& statement, int position, std::string_view text) {
    return sqlite3_bind_text(&statement, position, text.empty() ? "" : text.data(),
                             static_cast<int>(text.size()), SQLITE_TRANSIENT);
}

constexpr int kLockWaitMilliseconds = 5000;

/// The system's own files, but every file that is made is made anew, exclusively and never through a link: a
/// link can be put in the place of a file at any moment before SQLite creates it.
sqlite3_vfs* NewFilesOnly() {
    static sqlite3_vfs* const vfs = [] {
        static const sqlite3_vfs* const system = sqlite3_vfs_find(nullptr);
        static sqlite3_vfs exclusive = *system;
        exclusive.zName = "plinkett-new-files";
        exclusive.pNext = nullptr;
        // SQLite would name a link by where it leads, and make the file there.
        exclusive.xFullPathname = [](sqlite3_vfs*, const char* name, int room, char* full) {
            std::error_code unknown;
            const std::string path = std::filesystem::absolute(name, unknown).string();
            if (unknown || path.size() >= static_cast<size_t>(room))
                return SQLITE_CANTOPEN;
            std::copy(path.c_str(), path.c_str() + path.size() + 1, full);
            return SQLITE_OK;
        };
        exclusive.xOpen = [](sqlite3_vfs* self, const char* name, sqlite3_file* file, int flags,
                             int* opened) {
            if (flags & SQLITE_OPEN_CREATE)
                flags |= SQLITE_OPEN_EXCLUSIVE;  // O_EXCL and O_NOFOLLOW.
            return system->xOpen(self, name, file, flags, opened);
        };
        if (sqlite3_vfs_register(&exclusive, 0) != SQLITE_OK)
            throw std::runtime_error("SQLite does not take the game's way of making files");
        return &exclusive;
    }();
    return vfs;
}

}  // namespace

bool Database::Failure::IsInUse() const {
    return (code & 0xff) == SQLITE_BUSY || (code & 0xff) == SQLITE_LOCKED;
}

bool Database::Failure::IsRefusedWrite() const {
    switch (code & 0xff) {
        case SQLITE_READONLY:
        case SQLITE_FULL:
        case SQLITE_CANTOPEN:
        case SQLITE_PERM:
            return true;
        case SQLITE_IOERR:
            // A read that fails is the file's fault, as far as the player can tell.
            return code != SQLITE_IOERR_READ && code != SQLITE_IOERR_SHORT_READ;
        default:
            return false;
    }
}

int Database::Row::Int(std::string_view column) const {
    using Limits = std::numeric_limits<int>;
    const int index = IndexOf(column);
    if (index < 0)
        return 0;
    // Read as a number, any other value would be 0, which a save would then write over it.
    if (const int type = sqlite3_column_type(&statement, index); type != SQLITE_INTEGER) {
        constexpr size_t kShown = 24;
        const std::string held = type == SQLITE_NULL ? "nothing"
                                 : type == SQLITE_BLOB
                                     ? "bytes"
                                     : fmt::format("\"{}\"", Text(column).substr(0, kShown));
        throw std::runtime_error(fmt::format("{} holds {}, which is no whole number", column, held));
    }
    const int64_t value = sqlite3_column_int64(&statement, index);
    return static_cast<int>(std::clamp<int64_t>(value, Limits::min(), Limits::max()));
}

std::string Database::Row::Text(std::string_view column) const {
    const int index = IndexOf(column);
    const unsigned char* text = index < 0 ? nullptr : sqlite3_column_text(&statement, index);
    return text ? std::string(text, text + sqlite3_column_bytes(&statement, index)) : "";
}

int Database::Row::IndexOf(std::string_view column) const {
    for (int index = 0; index < sqlite3_column_count(&statement); ++index) {
        if (column == sqlite3_column_name(&statement, index))
            return index;
    }
    return -1;
}

size_t Database::LongestPath() {
    // SQLite keeps room for the journal's ending, the longest that it adds to a name.
    constexpr std::string_view kJournal = "-journal";
    return static_cast<size_t>(sqlite3_vfs_find(nullptr)->mxPathname) - kJournal.size();
}

std::optional<std::string> Database::NoFileBeside(const std::filesystem::path& file) {
    std::error_code unresolved;
    const std::filesystem::path database = std::filesystem::canonical(file, unresolved);
    for (const char* ending : {"-journal", "-wal", "-shm"}) {
        const std::filesystem::path beside = (unresolved ? file : database).string() + ending;
        if (const std::optional<std::string> what = WhatIsNoFile(beside, Links::Refused))
            return CannotUse(beside, *what);
        // A hard link as much as another: SQLite would write its journal over the file at its other name. A
        // copy in its place keeps what SQLite may need of it, such as a log that a crash left.
        struct stat status {};
        if (lstat(beside.c_str(), &status) == 0 && status.st_nlink > 1) {
            return fmt::format(
                "cannot use {}: it is a hard link, one of {} names of one file, which SQLite would write "
                "over; put a copy of it in its place, then start again",
                beside.string(), status.st_nlink);
        }
    }
    return std::nullopt;
}

Database::Database(const std::filesystem::path& file, Open open) : connection(nullptr, &sqlite3_close) {
    const int flags = SQLITE_OPEN_READWRITE | (open == Open::Existing ? 0 : SQLITE_OPEN_CREATE);
    sqlite3* opened = nullptr;
    const char* vfs = open == Open::New ? NewFilesOnly()->zName : nullptr;
    const int status = sqlite3_open_v2(file.c_str(), &opened, flags, vfs);
    connection.reset(opened);
    Check(status);
    sqlite3_busy_timeout(opened, kLockWaitMilliseconds);
}

void Database::ForEachRow(std::string_view sql, Parameters parameters,
                          const std::function<void(const Row&)>& visit) {
    sqlite3_stmt& statement = Prepare(sql);
    const Statement resetAtEnd(&statement, &sqlite3_reset);

    for (int position = 1; const auto& parameter : parameters)
        Check(std::visit([&](auto value) { return Bind(statement, position++, value); }, parameter));

    int status = SQLITE_OK;
    while ((status = sqlite3_step(&statement)) == SQLITE_ROW) {
        if (visit)
            visit(Row(statement));
    }
    Check(status);
}

void Database::Transaction(const std::function<void()>& writes) {
    if (!sqlite3_get_autocommit(connection.get()))
        return writes();

    Execute("BEGIN IMMEDIATE");
    try {
        writes();
        Execute("COMMIT");
    } catch (...) {
        sqlite3_exec(connection.get(), "ROLLBACK", nullptr, nullptr, nullptr);
        throw;
    }
}

void Database::Key(std::string_view key) {
    if (sqlite3_key(connection.get(), key.data(), static_cast<int>(key.size())) != SQLITE_OK)
        throw std::runtime_error("the database does not take this key");
}

void Database::Rekey(std::string_view key) {
    // The library reports success even when it could not read the pages, or they were never enciphered.
    Execute("SELECT count(*) FROM sqlite_master");
    bool keyed = false;
    ForEachRow("PRAGMA cipher_provider", {}, [&keyed](const Row&) { keyed = true; });
    if (!keyed)
        throw std::runtime_error("the database has no key to change");

    if (sqlite3_rekey(connection.get(), key.data(), static_cast<int>(key.size())) != SQLITE_OK)
        throw std::runtime_error("the database does not take this key");
}

int64_t Database::LastInsertRowId() const {
    return sqlite3_last_insert_rowid(connection.get());
}

sqlite3_stmt& Database::Prepare(std::string_view sql) {
    if (const auto known = statements.find(sql); known != statements.end())
        return *known->second;

    sqlite3_stmt* prepared = nullptr;
    Check(sqlite3_prepare_v2(connection.get(), sql.data(), static_cast<int>(sql.size()), &prepared, nullptr));
    if (!prepared)
        throw std::runtime_error("the statement is empty");
    return *statements.emplace(sql, Statement(prepared, &sqlite3_finalize)).first->second;
}

void Database::Check(int status) const {
    if (status != SQLITE_OK && status != SQLITE_DONE)
        throw Failure(sqlite3_errmsg(connection.get()), sqlite3_extended_errcode(connection.get()));
}

}  // namespace engine
