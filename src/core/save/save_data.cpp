#include "core/save/save_data.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <variant>

#include "core/global.h"
#include "engine/device/calendar.h"
#include "engine/scene/wiring.h"
#include "engine/storage/file_store.h"
#include "engine/storage/prefs.h"
#include "framework/android/user_data.h"
#include "framework/basic/debug.h"

namespace {

using Data = SaveData::Data;
using engine::Prefs;

/// The fields of `Tbl_Data_Int`; each one's place is its row's id. A flag is stored inverted.
constexpr std::array<std::variant<int Data::*, bool Data::*>, 17> tbl_data_int_index{
    &Data::user_id,
    &Data::loginTotal,
    &Data::chancePoint,
    &Data::continuePoint,
    &Data::continueLoginTotal,
    &Data::totalLoginDay,
    &Data::muteFlag,
    &Data::notificationFlag,
    &Data::starBubblePoint,
    &Data::chanceMax,
    &Data::allColorBubblePoint,
    &Data::bombBubblePoint,
    &Data::sameColorBubblePoint,
    &Data::diamondPoint,
    &Data::reflectionPoint,
    &Data::videoAdsHeartNum,
    &Data::videoAdsDaily,
};

/// The same for `Tbl_Data_Str`.
constexpr std::array<std::variant<std::string Data::*, double Data::*, float Data::*, int64_t Data::*>, 5>
    tbl_data_str_index{&Data::deviceId, &Data::userName, &Data::playTime, &Data::addChanceTimer,
                       &Data::logoutTime};

constexpr int kGameModes = 4;
constexpr int kFewestLivesHeld = 5;

/// Far below what an int holds, so that the small sums made all over the game stay safe.
constexpr int kLargestCounter = 999'999'999;

const std::string dialoginsentiveParam = "dialog_insenttiveparam";
const std::string dialogOkIdListKey = "dialog_ok_id_list_Key";
const std::string dialogNoIdListKey = "dialog_no_id_list_Key";

int Stored(int value) {
    return value;
}

int Stored(bool flag) {
    return flag ? 0 : 1;
}

void Restore(int& field, int stored) {
    field = stored;
}

void Restore(bool& flag, int stored) {
    flag = stored == 0;
}

void Restore(std::string& field, const std::string& stored) {
    field = stored;
}

/// Reads a point or a comma, whatever the locale. A number that makes no sense leaves the field as it is.
template <class Number>
void Restore(Number& field, std::string stored) {
    constexpr double kLargest = std::is_integral_v<Number> ? 4e18 : 1e9;  // Ticks, or seconds.
    std::ranges::replace(stored, ',', '.');
    Number value{};
    const char* end = stored.data() + stored.size();
    const auto [stop, error] = std::from_chars(stored.data(), end, value);
    if (error == std::errc() && stop == end && value >= 0 && static_cast<double>(value) <= kLargest)
        field = value;
}

template <class Fields, class Row>
void RestoreAll(Data& data, const Fields& fields, const std::vector<Row>& rows) {
    for (const Row& row : rows) {
        if (const auto id = static_cast<size_t>(row.Id); id < fields.size())
            std::visit([&](auto field) { Restore(data.*field, row.Data); }, fields[id]);
    }
}

void LogContext() {
    // The id is all that the server knows a player by, so the log says only whether there is one.
    Debug::Log(std::string("deviceId = ") + (Global::deviceId.empty() ? "" : "***"));
    Debug::Log("country = " + Global::country);
}

}  // namespace

template <class Lookup>
auto SaveData::UseFile(const Lookup& lookup) -> decltype(lookup()) {
    try {
        return lookup();
    } catch (const engine::Unrecoverable&) {
        throw;
    } catch (const std::runtime_error& error) {
        throw engine::Unrecoverable(SaveFileFailure(oRMAccess->dbManager->File(), error));
    }
}

void SaveData::Describe(engine::Wiring& wiring) const {
    wiring.Needs(oRMAccess);
}

void SaveData::OnCreate() {
    if (instance)
        return Destroy();
    instance = this;
    if (!initFlag)
        return;

    Global::behaviour = this;
    Global::country = Harrow::Android::UserData::CountryCode();
    LogContext();
    Load();
    data.chanceMax = std::max(data.chanceMax, kFewestLivesHeld);
    initFlag = false;
}

void SaveData::AddTo(int& counter, int amount) {
    counter = static_cast<int>(std::clamp<int64_t>(int64_t{counter} + amount, 0, kLargestCounter));
}

std::vector<int>& SaveData::StarsOf(int gameMode) {
    const std::array lists{&data.stageStars, &stageStarsData.difficult, &stageStarsData.wednesday,
                           &stageStarsData.eventStage1};
    return *lists.at(static_cast<size_t>(gameMode));
}

void SaveData::Load() {
    if (!loadFlag || !oRMAccess)
        return;

    // Should a read fail, the defaults must not be saved over the record that could not be read, and the
    // game cannot go on without it.
    const bool couldSave = std::exchange(saveFlag, false);
    data = {};
    try {
        RestoreAll(data, tbl_data_int_index, oRMAccess->GetDataInt());
        RestoreAll(data, tbl_data_str_index, oRMAccess->GetDataStr());
        LoadStage();
    } catch (const std::exception& error) {
        throw engine::Unrecoverable(SaveFileFailure(oRMAccess->dbManager->File(), error));
    }
    if (!data.deviceId.empty())
        Global::deviceId = data.deviceId;
    saveFlag = couldSave;
    LogContext();
}

void SaveData::LoadStage() {
    for (int gameMode = 0; gameMode < kGameModes; ++gameMode) {
        std::vector<Tbl_Stage> listStage = oRMAccess->GetStageList(gameMode);
        std::ranges::sort(listStage, {}, &Tbl_Stage::Stage_Id);

        // Only up to the first gap: beyond it, stars would land on the wrong stages.
        std::vector<int>& stars = StarsOf(gameMode);
        stars.clear();
        for (const Tbl_Stage& row : listStage) {
            if (row.Stage_Id == std::ssize(stars) + 1)
                stars.push_back(row.Stage_Data);
        }
    }
}

void SaveData::Save(bool /*commitFlag*/) {
    SaveWith({});
}

void SaveData::SaveWith(const std::function<void()>& writes) {
    if (!saveFlag || !oRMAccess)
        return;

    // One transaction: a crash must not keep the diamonds spent and lose the item bought.
    Write([&] {
        WriteRecord();
        if (writes)
            writes();
    });
}

void SaveData::SaveCredit(const std::string& transactionId) {
    // One transaction: a payment that is delivered again finds either no credit and no id, or both.
    SaveWith([&] {
        if (!transactionId.empty())
            oRMAccess->InsertCredit(transactionId);
    });
}

bool SaveData::IsCredited(const std::string& transactionId) {
    return oRMAccess && !transactionId.empty() &&
           UseFile([&] { return oRMAccess->HasCredit(transactionId); });
}

void SaveData::SavePresent(const Tbl_Present& present, const std::function<void()>& grant) {
    SaveOnce(IsPresentTaken(present), grant, [&] { oRMAccess->InsertPresent(present); });
}

std::optional<Tbl_Present> SaveData::TakenPresent(const Tbl_Present& present) {
    return oRMAccess ? UseFile([&] { return oRMAccess->GetPresent(present); }) : std::nullopt;
}

void SaveData::SavePresentReported(const Tbl_Present& present, Tbl_Present::Report report) {
    SaveWith([&] { oRMAccess->UpdatePresentReported(present, report); });
}

std::vector<Tbl_Present> SaveData::UnreportedPresents(const std::string& server) {
    return oRMAccess ? UseFile([&] { return oRMAccess->GetUnreportedPresents(server); })
                     : std::vector<Tbl_Present>{};
}

void SaveData::SaveDialogAccepted(int dialogId, const std::function<void()>& grant) {
    SaveOnce(IsDialogAccepted(dialogId), grant, [&] { oRMAccess->InsertDialog(dialogId); });
}

bool SaveData::IsDialogAccepted(int dialogId) {
    return oRMAccess && UseFile([&] { return oRMAccess->HasDialog(dialogId); });
}

void SaveData::SaveOnce(bool held, const std::function<void()>& grant, const std::function<void()>& keep) {
    if (!saveFlag || !oRMAccess)
        return grant();
    if (held)
        return;
    // One transaction: a grant offered again finds either no grant and no id, or both. A grant that saves
    // rows of its own joins it.
    Write([&] {
        grant();
        WriteRecord();
        keep();
    });
}

void SaveData::WriteRecord() {
    Data stamped = data;
    stamped.logoutTime = engine::Calendar::ToTicks(engine::Calendar::Now());
    for (int id = 0; const auto& field : tbl_data_int_index)
        oRMAccess->UpdateDataInt(id++,
                                 std::visit([&](auto member) { return Stored(stamped.*member); }, field));
    for (int id = 0; const auto& field : tbl_data_str_index) {
        oRMAccess->UpdateDataStr(
            id++, std::visit([&](auto member) { return fmt::format("{}", stamped.*member); }, field));
    }
}

void SaveData::StageSave(int gameMode, int stage, int stars) {
    SaveWith([&] { oRMAccess->UpdateStage(gameMode, stage, stars); });
}

void SaveData::SaveScore(int score) {
    SaveWith([&] { oRMAccess->UpdateDataScore(score); });
}

void SaveData::Write(const std::function<void()>& writes) {
    // Rolled back, so the file keeps what was saved before; but the game must not go on showing what it
    // could not save.
    UseFile([&] { oRMAccess->Transaction(writes); });
}

std::vector<Tbl_Score> SaveData::GetScore() {
    return UseFile([&] { return oRMAccess->GetDataScore(); });
}

void SaveData::Commit() {
    engine::FileStore::Flush();
}

int SaveData::incentiveParam() {
    return Prefs::GetInt(dialoginsentiveParam);
}

void SaveData::incentiveParam(int value) {
    Prefs::SetInt(dialoginsentiveParam, value);
}

void SaveData::SaveDialogOkIdList(int index, bool flag) {
    Prefs::SetInt(dialogOkIdListKey + std::to_string(index), flag ? 1 : 0);
}

bool SaveData::GetDialogOkIdList(int index) {
    const std::string key = dialogOkIdListKey + std::to_string(index);
    if (!Prefs::Has(key))
        Prefs::SetInt(key, 0);
    return Prefs::GetInt(key) > 0;
}

void SaveData::SaveDialogNoIdList(int index) {
    int refusals = GetDialogNo(index);
    AddTo(refusals, 1);
    Prefs::SetInt(dialogNoIdListKey + std::to_string(index), refusals);
}

int SaveData::GetDialogNo(int index) {
    return Prefs::GetInt(dialogNoIdListKey + std::to_string(index));
}
