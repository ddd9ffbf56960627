#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/widgets/label.h"
#include "engine/widgets/scroll_panel.h"
#include "framework/net/game_server.h"
#include "framework/net/json_reader.h"

class GiftIndex;

/// The presents window: one list, of the presents that the server holds or of those already taken.
class GiftWinodw : public engine::Component {
public:
    struct Data {
        struct Present {
            int id = 0;
            int userId = 0;
            int senderId = 0;
            int presentType = 0;
            int elementId = 0;      ///< The stars, in a present of stages.
            int elementVolume = 0;  ///< How many.
            int isPending = 0;
            std::string insertDatetime;
            std::string presentGetTime;
            std::string userMessage;

            void Read(JsonReader& json);
        };

        int page_max = 0;
        std::vector<Present> present_list;

        void Read(JsonReader& json);
    };

    static constexpr float indexHeight = 105;

    engine::Ref<engine::ScrollPanel> draggablePanel;
    engine::Ref<engine::Label> giftTabLabel, recordTabLabel;
    engine::Ref<engine::Object> giftTabLight, recordTabLight;  ///< Shown on the tab that is chosen.
    engine::Ref<engine::Label> emptyLabel;                     ///< Shown when a reply lists nothing.
    engine::Ref<GiftIndex> indexOriginal;

    // Both are on the map, and only while a present waits.
    engine::Ref<engine::Object> openButton;
    engine::Ref<engine::Label> newLabel;

    void GetList();
    void GetHistory();
    void ClickOpenButton();

    void Describe(engine::Wiring& wiring) const override;
    static void Receivers(engine::ReceiverTable<GiftWinodw>& on);

private:
    enum class Tab { Gift, Record };

    void Start() override;

    void OpenTab(Tab tab);
    void Clear();
    void Answered(Tab tab, int request);
    void GetListSuccess();
    void GetHistorySuccess();
    void CreateIndex(const Data& data);
    void FitClip();

    engine::Vec3 draggablePanelDefaultPosition{0};
    engine::Rect draggablePanelDefaultClipRange;
    std::vector<engine::Ref<GiftIndex>> indexList;
    std::shared_ptr<JsonOperation> jsonOperation;
    int lastRequest = 0;
};
