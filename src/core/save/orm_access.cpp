/*
 * Turns the game's reads and writes of its save tables into SQL on the database that dbManager
 * holds. Stage, number and text rows are looked up first and then inserted or changed, so a caller
 * need not know whether they exist. Scores, credits, presents and dialogs are inserted without a
 * look. No method opens a transaction by itself: SaveData wraps its writes in one, so that
 * statements that belong together stand or fall together.
 */
#include "core/save/orm_access.h"

#include "core/global.h"
#include "core/save/save_data.h"
#include "engine/device/calendar.h"
#include "engine/scene/wiring.h"

namespace {

constexpr std::string_view kFindInt = " SELECT * FROM Tbl_Data_Int where Id = ? ";

// A missing row comes back as a default one, which a caller cannot tell from a stored row with the
// same values.
template <class Row>
Row FirstOrEmpty(const std::vector<Row>& rows) {
    return rows.empty() ? Row{} : rows.front();
}

}  // namespace

void ORMAccess::Describe(engine::Wiring& wiring) const {
    wiring.Needs(dbManager);
}

void ORMAccess::OnCreate() {
    KeepFirstCopy(object(), objCreated);
}

// The query sets no order; SaveData::LoadStage sorts the rows by stage before it looks for gaps.
std::vector<Tbl_Stage> ORMAccess::GetStageList(int gamemode) {
    return database().Query<Tbl_Stage>(" SELECT * FROM Tbl_Stage where Game_Mode = ?", {gamemode});
}

// The new value replaces the old one even if it is lower. With no row for mode 0 and stage 3, a
// status of 2 inserts (0, 3, 2); a later call with 1 turns that row into (0, 3, 1).
void ORMAccess::UpdateStage(int gamemode, int stage, int stagestatus) {
    const auto rows = database().Query<Tbl_Stage>(
        " SELECT * FROM Tbl_Stage where Game_Mode = ? and Stage_Id = ? ", {gamemode, stage});
    if (rows.empty()) {
        // No columns are named, so the values must follow the order of the table's columns. The
        // same holds for the other inserts.
        database().Execute(" INSERT INTO Tbl_Stage VALUES(?, ?, ?);", {gamemode, stage, stagestatus});
    } else {
        // Values are bound by position, so the new status comes first here, unlike in the insert.
        database().Execute(" Update Tbl_Stage set Stage_Data = ?  Where   Game_Mode = ? and Stage_Id = ?",
                           {stagestatus, gamemode, stage});
    }
}

std::vector<Tbl_Data_Int> ORMAccess::GetDataInt() {
    return database().Query<Tbl_Data_Int>(" SELECT * FROM Tbl_Data_Int ");
}

Tbl_Data_Int ORMAccess::GetDataInt(int id) {
    return FirstOrEmpty(database().Query<Tbl_Data_Int>(kFindInt, {id}));
}

// The id is a field's place in SaveData's tbl_data_int_index, so moving a field there would make
// old rows load into the wrong one.
void ORMAccess::UpdateDataInt(int id, int data) {
    if (database().Query<Tbl_Data_Int>(kFindInt, {id}).empty())
        database().Execute(" INSERT INTO Tbl_Data_Int VALUES(?, ?);", {id, data});
    else
        database().Execute(" Update Tbl_Data_Int set Data = ?  Where Id = ?", {data, id});
}

std::vector<Tbl_Data_Str> ORMAccess::GetDataStr() {
    return database().Query<Tbl_Data_Str>(" SELECT * FROM Tbl_Data_Str ");
}

Tbl_Data_Str ORMAccess::GetDataStr(int id) {
    return FirstOrEmpty(database().Query<Tbl_Data_Str>(" SELECT * FROM Tbl_Data_Str Where ID = ?", {id}));
}

// Numbers arrive here as text too: SaveData formats the play time, the life timer and the logout
// time before it passes them on.
void ORMAccess::UpdateDataStr(int id, const std::string& data) {
    if (database().Query<Tbl_Data_Str>(" SELECT * FROM Tbl_Data_Str where Id = ? ", {id}).empty())
        database().Execute(" INSERT INTO Tbl_Data_Str VALUES(?, ?);", {id, data});
    else
        database().Execute(" Update Tbl_Data_Str set Data = ?  Where Id = ?", {data, id});
}

std::vector<Tbl_Score> ORMAccess::GetDataScore() {
    return database().Query<Tbl_Score>(" SELECT * FROM Tbl_Score order by Score desc ");
}

// Takes the name from SaveData::instance, which must therefore exist. Earlier scores stay, as each
// call adds a row.
void ORMAccess::UpdateDataScore(int score) {
    database().Execute(" INSERT INTO Tbl_Score VALUES(?, ?, ?, ?);",
                       {score, SaveData::instance->data.userName, Global::country,
                        engine::Calendar::Format(engine::Calendar::Now())});
}

bool ORMAccess::HasCredit(const std::string& transactionId) {
    return !database()
                .Query<Tbl_Credit>(" SELECT * FROM Tbl_Credit where Transaction_Id = ? ", {transactionId})
                .empty();
}

// Does not look for an earlier row itself. The purchase code asks SaveData::IsCredited first, and
// SaveCredit holds back an empty id.
void ORMAccess::InsertCredit(const std::string& transactionId) {
    database().Execute(" INSERT INTO Tbl_Credit VALUES(?);", {transactionId});
}

std::optional<Tbl_Present> ORMAccess::GetPresent(const Tbl_Present& present) {
    std::vector<Tbl_Present> rows = database().Query<Tbl_Present>(
        " SELECT * FROM Tbl_Present where Server = ? and Device_Id = ? and Present_Id = ? ",
        {present.Server, present.Device_Id, present.Present_Id});
    if (rows.empty())
        return std::nullopt;
    return std::move(rows.front());
}

// The last value is Reported. It starts at 0 whatever the argument holds, so GetUnreportedPresents
// lists the present until a report is recorded.
void ORMAccess::InsertPresent(const Tbl_Present& present) {
    database().Execute(" INSERT INTO Tbl_Present VALUES(?, ?, ?, 0);",
                       {present.Server, present.Device_Id, present.Present_Id});
}

// Changes nothing if the present was never inserted. A value other than 0 takes the row out of
// GetUnreportedPresents.
void ORMAccess::UpdatePresentReported(const Tbl_Present& present, Tbl_Present::Report report) {
    database().Execute(
        " Update Tbl_Present set Reported = ?  Where Server = ? and Device_Id = ? and Present_Id = ?",
        {report, present.Server, present.Device_Id, present.Present_Id});
}

std::vector<Tbl_Present> ORMAccess::GetUnreportedPresents(const std::string& server) {
    return database().Query<Tbl_Present>(" SELECT * FROM Tbl_Present where Server = ? and Reported = 0 ",
                                         {server});
}

bool ORMAccess::HasDialog(int dialogId) {
    return !database()
                .Query<Tbl_Dialog>(" SELECT * FROM Tbl_Dialog where Dialog_Id = ? ", {dialogId})
                .empty();
}

// The row's presence alone marks the dialog as accepted. SaveData::SaveOnce adds it in the
// transaction of the grant, after HasDialog has found none.
void ORMAccess::InsertDialog(int dialogId) {
    database().Execute(" INSERT INTO Tbl_Dialog VALUES(?);", {dialogId});
}
