/*
 * Keeps one ad table in static state for all slots, and uses it to find the row for a country and
 * to draw a column from that row. Start requests the table. A fetched one replaces AdTable, sets
 * IsConnect and is saved to the prefs; if AdTable is still null when the request ends, the cached
 * or built-in one steps in. While it is null, lookups give no row and Judge draws 0. The plug-in's
 * answers reach the instance by name and pass through Route to the registered slot with the
 * matching id.
 */
#include "services/ads/ad_manager.h"

#include "engine/device/random.h"
#include "engine/storage/prefs.h"
#include "framework/android/utility.h"
#include "framework/net/ad_table/json_manager.h"
#include "framework/net/ad_table/url.h"
#include "services/ads/ad_controller.h"

namespace Harrow::Android::Ad {
namespace {

/// Each column is drawn against what those before it left over, so it wins by exactly its percentage.
int DrawColumn(const AdTable::Status& row) {
    // With weights 25, 0, 50, column 1 wins on 25 of 100. Otherwise 75 remain, and column 3 wins
    // on 50 of those 75, which is 50% overall. The last 25% falls through to 0, no ad.
    int remaining = 100;
    int column = 0;
    for (const int weight : {row.state01, row.state02, row.state03, row.state04, row.state05}) {
        ++column;
        // The column has been counted by now, so a skipped weight doesn't shift the numbers of
        // those after it. Skipping also keeps a negative weight from raising `remaining`.
        if (weight <= 0)
            continue;
        if (engine::SideRandom().Range(0, remaining) < weight)
            return column;
        remaining -= weight;
    }
    return 0;
}

}  // namespace

// Slots are matched by their current adapter's id, so a late answer for an adapter that has since
// been replaced finds no slot and is dropped.
template <void (AdController::*Answer)()>
void AdManager::Route(const std::string& id) {
    if (AdController* slot = GetAdController(id))
        (slot->*Answer)();
}

void AdManager::Receivers(engine::ReceiverTable<AdManager>& on) {
    on("OnLoadStart", &AdManager::Route<&AdController::OnLoadStart>);
    on("OnLoadSuccess", &AdManager::Route<&AdController::OnLoadSuccess>);
    on("OnLoadFailure", &AdManager::Route<&AdController::OnLoadFailure>);
    on("OnShowStart", &AdManager::Route<&AdController::OnShowStart>);
    on("OnShowSuccess", &AdManager::Route<&AdController::OnShowSuccess>);
    on("OnShowFailure", &AdManager::Route<&AdController::OnShowFailure>);
    on("OnCloseStart", &AdManager::Route<&AdController::OnCloseStart>);
    on("OnCloseSuccess", &AdManager::Route<&AdController::OnCloseSuccess>);
    on("OnCloseFailure", &AdManager::Route<&AdController::OnCloseFailure>);
    on("OnClickAd", &AdManager::Route<&AdController::OnClickAd>);
    on("OnLeaveApplication", &AdManager::Route<&AdController::OnLeaveApplication>);
    on("OnReturnFromAd", &AdManager::Route<&AdController::OnReturnFromAd>);
}

bool AdManager::ClaimInstance() {
    if (Singleton::ClaimInstance())
        return true;
    AdTable = OldAdTable();
    IsConnect = false;
    return false;
}

void AdManager::Start() {
    LoadAdTable([](const Table& table) {
        // The callback is taken out before it runs, so one that sets StartExecute again doesn't
        // have its new value wiped.
        if (const TableCallback waiting = std::exchange(StartExecute, {}))
            waiting(table);
    });
}

std::string AdManager::CountryCode() {
    return Utility::CountryCode();
}

auto AdManager::OldAdTable() -> Table {
    if (!oldAdTable) {
        const std::string text = engine::Prefs::GetString(OldAdTableKey);
        oldAdTable = text.empty() ? std::make_shared<AdTableDefault>()
                                  : std::make_shared<Harrow::AdTable>(Harrow::AdTable::FromText(text));
    }
    return oldAdTable;
}

// This writes the prefs and leaves `oldAdTable` alone. Once that has been filled, the getter keeps
// returning it, and the newly saved table is read back in a later run.
void AdManager::OldAdTable(const Table& value) {
    if (const std::optional<std::string> text = value ? value->ToText() : "") {
        engine::Prefs::SetString(OldAdTableKey, *text);
        engine::Prefs::Save();
    }
}

void AdManager::LoadAdTable(TableCallback result) {
    const auto adopt = [](JsonOperation& operation) {
        // An answer that yields no table changes nothing here: the table in use, IsConnect and the
        // cache all stay as they were.
        if (const Table table = operation.GetJson<Harrow::AdTable>()) {
            AdTable = table;
            IsConnect = true;
            OldAdTable(table);
        }
    };
    const auto conclude = [result = std::move(result)](JsonOperation&) {
        // Reached with a null table when the first request brought none. If a later request fails,
        // the table already in use is kept, along with its IsConnect.
        if (!AdTable) {
            IsConnect = false;
            AdTable = OldAdTable();
        }
        if (result)
            result(AdTable);
    };
    LoadAdTable(adopt, {}, conclude);
}

void AdManager::LoadAdTable(JsonOperation::Callback success, JsonOperation::Callback failure,
                            JsonOperation::Callback finally) {
    if (const auto operation = JsonManager::Create(Url::LoadAdTable(), std::move(success), std::move(failure),
                                                   std::move(finally), {"a", "a"}))
        operation->Start();
}

void AdManager::Judge(int setting, const DrawCallback& result) {
    const Row row = CountryRow(setting);
    // Any `active` but 0 allows a draw, whereas AdEnabled asks for exactly 1. The row is passed on
    // even when the draw is 0.
    result(row && row->active != 0 ? DrawColumn(*row) : 0, row);
}

// Goes from the most specific row to the most general. For setting 6 on a device in Taiwan that
// isn't Japanese, it tries 6 + kTaiwan, then 6 + kOutsideJapan, then 6. A row that exists but is
// inactive still ends the search, so an ad can be switched off for one region alone.
auto AdManager::CountryRow(int setting) -> Row {
    if (!AdTable)
        return std::nullopt;
    Row row;
    if (StringCustom::ToLower(CountryCode()) == "tw")
        row = AdTable->Find(setting + Harrow::AdTable::kTaiwan);
    if (!row && !Utility::Japanese())
        row = AdTable->Find(setting + Harrow::AdTable::kOutsideJapan);
    return row ? row : AdTable->Find(setting);
}

bool AdManager::AdEnabled(AdSetting setting) {
    const Row row = GetAdStatus(setting);
    return row && row->active == 1;
}

auto AdManager::GetAdStatus(AdSetting setting) -> Row {
    return AdTable ? AdTable->Find(static_cast<int>(setting)) : std::nullopt;
}

// Takes a position in the list, not a row id: an int and an AdSetting of equal value can give
// different rows.
auto AdManager::GetAdStatus(int index) -> Row {
    if (!AdTable || index < 0 || index >= std::ssize(AdTable->List()))
        return std::nullopt;
    return AdTable->List()[index];
}

void AdManager::RegisterAdController(AdController* slot) {
    AdController::Enlist(adController, slot);
}

void AdManager::CloseAll() {
    // A copy, because a failed close runs a callback that may register another slot.
    for (const engine::Ref<AdController>& slot : std::vector(adController)) {
        // A Ref to a destroyed slot tests false, and such entries stay in the list until the next
        // registration.
        if (slot)
            slot->Close();
    }
}

AdController* AdManager::GetAdController(const std::string& id) {
    for (const engine::Ref<AdController>& slot : adController) {
        if (slot && slot->Id() == id)
            return slot.Get();
    }
    return nullptr;
}

}  // namespace Harrow::Android::Ad
