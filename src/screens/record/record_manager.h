#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/widgets/scroller.h"
#include "screens/record/record_index.h"
#include "screens/record/trophy_index.h"

/// The records screen: the player's totals on one tab, and 45 trophies on the other. It stores nothing; what
/// is won is worked out from the record each time.
class RecordManager : public engine::Component {
public:
    engine::Ref<engine::Scroller> draggableCamera;  ///< Scrolls whichever page is shown.
    engine::Ref<engine::Object> recordTabFilter;    ///< Dims its tab while the other is chosen.
    engine::Ref<engine::Object> trophyTabFilter;
    engine::Ref<engine::Object> recordWindow;
    engine::Ref<engine::Object> trophyWindow;
    engine::Ref<RecordIndex> recordIndexOriginal;
    float recordIndexHeight = 0;
    engine::Ref<TrophyIndex> trophyIndexOriginal;
    float trophyIndexHeight = 0;

    /// "Record" or "Trophy". Either way the list goes back to its start.
    void SwitchTab(const std::string& tabName);

    void Describe(engine::Wiring& wiring) const override;
    static void Receivers(engine::ReceiverTable<RecordManager>& on) {
        on("SwitchTab", &RecordManager::SwitchTab);
    }

private:
    void OnCreate() override;
    void Start() override;
    void Update() override { UpdateRecord(); }

    void InitTab() { SwitchTab("Record"); }
    void InitRecord();
    void InitTrophy();
    void UpdateRecord();
    void AddRecordIndex(std::string_view title, std::string_view value);
    TrophyIndex& AddTrophyIndex(std::string_view title, bool reached);

    bool recordWindowFlag = false;
    std::vector<engine::Ref<RecordIndex>> recordIndexList;
    std::vector<engine::Ref<TrophyIndex>> trophyIndexList;
};
