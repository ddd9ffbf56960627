#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "framework/basic/game_settings.h"
#include "framework/basic/singleton.h"
#include "framework/net/ad_table/json_operation.h"
#include "services/ads/ad_setting.h"
#include "services/ads/ad_table.h"

namespace Harrow::Android::Ad {

class AdController;

/// Fetches the ad table, draws the company for each slot from it, and hands the plug-in's answers to the
/// slot that they concern. The request needs a `JsonManager` in the scene.
class AdManager : public Singleton<AdManager> {
public:
    using AdInfomation = Harrow::AdInfomation;
    using Table = std::shared_ptr<const Harrow::AdTable>;
    using Row = std::optional<Harrow::AdTable::Status>;
    using TableCallback = std::function<void(const Table&)>;
    /// Takes the column that won, from 1 to 5, or 0 for no ad.
    using DrawCallback = std::function<void(int column, const Row&)>;

    static constexpr char OldAdTableKey[] = "Harrow.AdManager.OldAdTableKey";

    static inline Table AdTable;               ///< The table in use. Null until a manager has been created.
    static inline Table oldAdTable;            ///< The cache as it was first read in this run.
    static inline bool IsConnect = false;      ///< Whether the table in use came from the server just now.
    static inline TableCallback StartExecute;  ///< Runs once, when the manager's first request has ended.

    AdInfomation adInfomation = GameSettings::Current().adInfomation;

    static bool IsLoaded() { return AdTable != nullptr; }
    static std::string CountryCode();

    /// Each is null without a manager.
    static engine::Object* SceneObject() { return instance ? &instance->object() : nullptr; }
    static const AdInfomation* AdInfomationData() { return instance ? &instance->adInfomation : nullptr; }

    /// The cached table, or else the built-in one. A table that would not read back is not written.
    static Table OldAdTable();
    static void OldAdTable(const Table& value);

    /// Asks the server. However that ends, `result` is given the table that is then in use.
    static void LoadAdTable(TableCallback result);
    static void LoadAdTable(JsonOperation::Callback success, JsonOperation::Callback failure,
                            JsonOperation::Callback finally);

    /// Draws a company for the slot. `result` runs before this returns.
    static void Judge(AdSetting setting, const DrawCallback& result) {
        Judge(static_cast<int>(setting), result);
    }
    static void Judge(int setting, const DrawCallback& result);

    /// The slot's row for the device's country.
    static Row CountryRow(int setting);

    /// These take no notice of the country.
    static bool AdEnabled(AdSetting setting);
    static Row GetAdStatus(AdSetting setting);
    static Row GetAdStatus(int index);

    static void RegisterAdController(AdController* slot);
    static void CloseAll();

    /// The registered slot whose adapter has this id, or null.
    static AdController* GetAdController(const std::string& id);

    bool ClaimInstance() override;

    static void Receivers(engine::ReceiverTable<AdManager>& on);

private:
    void Start() override;

    template <void (AdController::*Answer)()>
    void Route(const std::string& id);

    static inline std::vector<engine::Ref<AdController>> adController;
};

}  // namespace Harrow::Android::Ad
