#pragma once

#include <string>

#include "engine/storage/database.h"

// The rows of the save file's tables. The inserts rely on this order of the columns.

struct Tbl_Data_Int {
    int Id = 0;
    int Data = 0;

    static Tbl_Data_Int From(const engine::Database::Row& row) { return {row.Int("Id"), row.Int("Data")}; }
};

struct Tbl_Data_Str {
    int Id = 0;
    std::string Data;

    static Tbl_Data_Str From(const engine::Database::Row& row) { return {row.Int("Id"), row.Text("Data")}; }
};

struct Tbl_Stage {
    int Game_Mode = 0;
    int Stage_Id = 0;    ///< Counted from 1.
    int Stage_Data = 0;  ///< Stars.

    static Tbl_Stage From(const engine::Database::Row& row) {
        return {row.Int("Game_Mode"), row.Int("Stage_Id"), row.Int("Stage_Data")};
    }
};

struct Tbl_Score {
    int Score = 0;
    std::string Name;
    std::string CountryCode;
    std::string InsertTime;

    static Tbl_Score From(const engine::Database::Row& row) {
        return {row.Int("Score"), row.Text("Name"), row.Text("CountryCode"), row.Text("InsertTime")};
    }
};

/// A store's payment that the record has been credited with, so that a payment delivered again is not.
struct Tbl_Credit {
    std::string Transaction_Id;

    static Tbl_Credit From(const engine::Database::Row& row) { return {row.Text("Transaction_Id")}; }
};

/// A present of a game server's that the record has been given, so that a present offered again is not;
/// and whether that server has answered the report that it was taken.
struct Tbl_Present {
    /// What became of the report. Anything but owed is not sent at launch, which is all that an older game
    /// reads of it.
    enum Report : int { kOwed = 0, kAnswered = 1, kRefusedForGood = 2 };

    std::string Server;     ///< As `GameSettings::gameServerName`: each server numbers its own presents.
    std::string Device_Id;  ///< The player's, which is the same on every server.
    int Present_Id = 0;
    int Reported = kOwed;

    static Tbl_Present From(const engine::Database::Row& row) {
        return {row.Text("Server"), row.Text("Device_Id"), row.Int("Present_Id"), row.Int("Reported")};
    }
};

/// An information dialog, shown until it is answered, that the player accepted: its reward is paid once.
struct Tbl_Dialog {
    int Dialog_Id = 0;

    static Tbl_Dialog From(const engine::Database::Row& row) { return {row.Int("Dialog_Id")}; }
};
