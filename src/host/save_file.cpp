#include "host/save_file.h"

#include <fmt/core.h>

#include <array>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/save/db_manager_basic.h"
#include "engine/net/url.h"
#include "engine/storage/database.h"
#include "engine/storage/file.h"

namespace host {
namespace {

namespace fs = std::filesystem;
using engine::Database;

struct Table {
    const char* name;
    const char* columns;
    const char* definition;
};

constexpr std::array<Table, 4> kTables{{
    {"Tbl_Data_Int", "Id, Data", "Id INTEGER PRIMARY KEY, Data INTEGER"},
    {"Tbl_Data_Str", "Id, Data", "Id INTEGER PRIMARY KEY, Data TEXT"},
    {"Tbl_Stage", "Game_Mode, Stage_Id, Stage_Data",
     "Game_Mode INTEGER, Stage_Id INTEGER, Stage_Data INTEGER, PRIMARY KEY (Game_Mode, Stage_Id)"},
    {"Tbl_Score", "Score, Name, CountryCode, InsertTime",
     "Score INTEGER, Name TEXT, CountryCode TEXT, InsertTime TEXT"},
}};

// Each server numbers its presents its own way, so a present is known by its server too.
constexpr Table kPresents{"Tbl_Present", "Server, Device_Id, Present_Id, Reported",
                          "Server TEXT, Device_Id TEXT, Present_Id INTEGER, Reported INTEGER, PRIMARY KEY "
                          "(Server, Device_Id, Present_Id)"};

/// Came later: a file without them is given them at its next start.
constexpr std::array<Table, 3> kLaterTables{{
    {"Tbl_Credit", "Transaction_Id", "Transaction_Id TEXT PRIMARY KEY"},
    kPresents,
    {"Tbl_Dialog", "Dialog_Id", "Dialog_Id INTEGER PRIMARY KEY"},
}};

std::string Creation(const Table& table) {
    return fmt::format("CREATE TABLE IF NOT EXISTS {} ({})", table.name, table.definition);
}

void Create(const fs::path& file) {
    // Under another name first: a start that is killed halfway must not leave a file without its tables.
    const fs::path draft = file.string() + ".new";
    for (const fs::path& leftover :
         {draft, fs::path(draft.string() + "-journal"), fs::path(file.string() + "-journal")})
        engine::ClearDraft(leftover);
    {
        Database database(draft, Database::Open::New);
        database.Transaction([&] {
            for (const Table& table : kTables)
                database.Execute(Creation(table));
            for (const Table& table : kLaterTables)
                database.Execute(Creation(table));
        });
    }
    fs::rename(draft, file);
}

/// The presents kept before they were known by their server are taken to be those of the server in use.
void NameThePresentsServer(Database& database, std::string_view gameServer) {
    int columns = 0;
    bool named = false;
    database.ForEachRow("PRAGMA table_info(Tbl_Present)", {}, [&](const Database::Row& row) {
        ++columns;
        named |= row.Text("name") == "Server";
    });
    if (columns == 0 || named)
        return;
    database.Execute("ALTER TABLE Tbl_Present RENAME TO Tbl_Present_Unnamed");
    database.Execute(Creation(kPresents));
    database.Execute(
        "INSERT INTO Tbl_Present SELECT ?, Device_Id, Present_Id, Reported FROM Tbl_Present_Unnamed",
        {gameServer});
    database.Execute("DROP TABLE Tbl_Present_Unnamed");
}

/// Presents kept under another spelling of their server's origin, as an earlier version kept them, take its
/// one name. Two that then meet are one present, reported if either was.
void NameEachServerOnce(Database& database) {
    std::vector<std::string> servers;
    database.ForEachRow("SELECT DISTINCT Server FROM Tbl_Present", {},
                        [&](const Database::Row& row) { servers.push_back(row.Text("Server")); });
    for (const std::string& server : servers) {
        const std::optional<engine::Url> url = engine::Url::Parse(server);
        if (!url || url->Origin() == server)
            continue;
        const std::string& origin = url->Origin();
        database.Execute(
            "INSERT OR IGNORE INTO Tbl_Present SELECT ?1, Device_Id, Present_Id, Reported FROM Tbl_Present "
            "WHERE Server = ?2",
            {origin, server});
        database.Execute(
            "UPDATE Tbl_Present SET Reported = (SELECT max(Other.Reported) FROM Tbl_Present AS Other WHERE "
            "Other.Server IN (?1, ?2) AND Other.Device_Id = Tbl_Present.Device_Id AND Other.Present_Id = "
            "Tbl_Present.Present_Id) WHERE Server = ?1",
            {origin, server});
        database.Execute("DELETE FROM Tbl_Present WHERE Server = ?", {server});
    }
}

void Examine(const fs::path& file, std::string_view gameServer) {
    Database database(file);
    database.ForEachRow("PRAGMA integrity_check", {}, [](const Database::Row& row) {
        if (row.Text("integrity_check") != "ok")
            throw std::runtime_error("its pages do not add up");
    });
    for (const Table& table : kTables)
        database.Execute(fmt::format("SELECT {} FROM {} LIMIT 1", table.columns, table.name));

    // A file that can only be read would lose the whole visit's progress without a word.
    database.Transaction([&] {
        database.Execute("DELETE FROM Tbl_Score WHERE 0");
        NameThePresentsServer(database, gameServer);
        for (const Table& table : kLaterTables)
            database.Execute(Creation(table));
        NameEachServerOnce(database);
    });
    for (const Table& table : kLaterTables)
        database.Execute(fmt::format("SELECT {} FROM {} LIMIT 1", table.columns, table.name));
}

}  // namespace

void PrepareSaveFile(const fs::path& file, std::string_view gameServer) {
    const bool exists = fs::exists(fs::symlink_status(file));
    // SQLite would take a folder for a file that it may not open, wait on a pipe for ever, create the file at
    // the end of a link to nothing, and read a folder in its journal's place as damage.
    if (const std::optional<std::string> what = engine::WhatIsNoFile(file))
        throw std::runtime_error(engine::CannotUse(file, *what));
    if (const std::optional<std::string> refused = Database::NoFileBeside(file))
        throw std::runtime_error(*refused);
    try {
        exists ? Examine(file, gameServer) : Create(file);
    } catch (const std::runtime_error& error) {
        if (!exists)
            throw std::runtime_error(fmt::format("cannot create {}: {}", file.string(), error.what()));
        throw std::runtime_error(SaveFileFailure(file, error));
    }
}

}  // namespace host
