#pragma once

#include <memory>
#include <optional>
#include <string>

#include "core/dialog/message_window.h"
#include "engine/widgets/sprite.h"
#include "framework/net/game_server.h"
#include "screens/event/event_period.h"
#include "screens/event/event_replies.h"

/// The stage map's pop-up for the time-limited event, which ranks players by their stars in the event world.
/// It goes by the server's clock, so setting the device's opens nothing.
class EventWindow : public engine::Component {
public:
    using ServerDateTime = event_replies::ServerDateTime;

    static inline std::shared_ptr<JsonOperation> userStatusOperation;  ///< The last upload started.

    engine::Ref<MessageWindow> eventWindow;
    engine::Ref<engine::Sprite> eventWindowLogoSprite;

    /// On the map, while an event is shown.
    engine::Ref<engine::Object> eventWorldButton, lockSprite;
    engine::Ref<engine::Sprite> eventWorldButtonSprite;

    /// In the pop-up. Each has the children "Title", "Icon" and "Date" on its face.
    engine::Ref<engine::Object> wednesdayButton, event1Button;

    /// Uploads the sum of the event world's stars. An upload that fails is made good by the next one.
    static void SaveUserEventData(int starNum);

    /// Asks for the server's time, and opens when that has come.
    void OpenEventWindow();

    void Describe(engine::Wiring& wiring) const override;
    static void Receivers(engine::ReceiverTable<EventWindow>& on);

private:
    void Start() override;

    void DressWorldButton();
    void TakeEvent();
    void AskTime(JsonOperation::Callback success, JsonOperation::Callback failure);
    void ShowEvent();
    void SetEventNon();
    void Open();

    /// Keeps the reply's time, and notes whether the event can be played then. Nothing if it is unreadable.
    std::optional<EventTime> TakeTime();
    std::optional<EventPeriod> PlayablePeriod() const;

    std::shared_ptr<JsonOperation> operation, operationCheckEvent;
    ServerDateTime serverDateTime;
    std::string eventStartTime, eventEndTime;          ///< When the event can be played.
    std::string eventDispStartTime, eventDispEndTime;  ///< When it is shown.
    bool eventOpenFlag = false;
};
