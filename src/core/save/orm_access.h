#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/save/db_manager_basic.h"
#include "core/save/tables.h"

/// All of the game's SQL. It lives for the whole run; a later copy destroys its object.
class ORMAccess : public engine::Component {
public:
    static inline bool objCreated = false;

    engine::Ref<DBManagerBasic> dbManager;

    std::vector<Tbl_Stage> GetStageList(int gamemode);
    void UpdateStage(int gamemode, int stage, int stagestatus);

    std::vector<Tbl_Data_Int> GetDataInt();
    Tbl_Data_Int GetDataInt(int id);  ///< An empty row when there is none.
    void UpdateDataInt(int id, int data);

    std::vector<Tbl_Data_Str> GetDataStr();
    Tbl_Data_Str GetDataStr(int id);
    void UpdateDataStr(int id, const std::string& data);

    /// Highest first.
    std::vector<Tbl_Score> GetDataScore();

    /// Adds a row with the player's name and country, and the time.
    void UpdateDataScore(int score);

    /// Whether the record holds this payment of the store's.
    bool HasCredit(const std::string& transactionId);
    void InsertCredit(const std::string& transactionId);

    /// The record's row of this present, by its server, player and id; and those of a server whose report
    /// has had no answer.
    std::optional<Tbl_Present> GetPresent(const Tbl_Present& present);
    void InsertPresent(const Tbl_Present& present);
    void UpdatePresentReported(const Tbl_Present& present, Tbl_Present::Report report);
    std::vector<Tbl_Present> GetUnreportedPresents(const std::string& server);

    bool HasDialog(int dialogId);
    void InsertDialog(int dialogId);

    void Transaction(const std::function<void()>& writes) { database().Transaction(writes); }

    void Describe(engine::Wiring& wiring) const override;

private:
    void OnCreate() override;

    engine::Database& database() { return dbManager->database(); }
};
