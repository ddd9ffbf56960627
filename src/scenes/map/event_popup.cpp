/*
 * Builds the event button on the map, the dialog behind it, and the notice for a place without
 * stages. AddEventPopup puts EventWindow on the hud panel and hands it handles to the parts as
 * they are built, while clicks come back as named messages to that component or to the stage
 * manager. The event button, its lock and the notice start hidden, so they appear only once
 * something activates them.
 */
#include "core/main_manager.h"
#include "scenes/kit/dialog.h"
#include "scenes/map/map_parts.h"
#include "screens/event/event_window.h"

namespace scenes::map {
namespace {

void AddWorldButton(Node hud, EventWindow& events) {
    const Button button(hud, "Event", {192, 180}, {84, 84});
    engine::Sprite& halo = button.Face().AddSprite("Halo", "glow", {0, 4}, {128, 128});
    halo.color = palette::kBlueLight;
    // AddSprite returns the sprite, so its object is wrapped in a Node again to reach Breathe.
    Node(halo.object()).Breathe(0.14f);

    events.eventWorldButtonSprite = button.Face().AddSprite("Sprite", "stage_icon_3");
    events.lockSprite = Node(button.Face().AddSprite("Lock", "lock", {0, 2}, {44, 44}).object()).Hidden();
    events.eventWorldButton = button.Sends(events, "OpenEventWindow").Reports(kPage).Hidden();
}

/// A card that leads to one event's world.
Button AddCourseButton(Node dialog, std::string name) {
    // Both cards take this same place in the dialog, so showing the two together would stack them.
    const Button button(dialog, std::move(name), Tone::Green, {0, -62}, {372, 116});
    const Node face = button.Face();
    face.AddSprite("Icon", "frame_9_2", {-124, 3}, {80, 80});
    face.AddLabel("Title", "", {42, 21}, Cream(30, palette::kGreenDark).Within(240));
    face.AddLabel("Date", "", {42, -17},
                  Cream(23, palette::kGreenDark).Colored(palette::kGoldLight).Within(240));
    button.Message().nextSceneSame = true;
    return button.Reports(kPage);
}

}  // namespace

void AddEventPopup(Node ui, StageSelectManager& manager) {
    const Node hud = ui.AddPanel("Events", kButtons);
    auto& events = hud.Add<EventWindow>();
    AddWorldButton(hud, events);

    const Dialog dialog(ui, "EventWindow", {440, 500}, kReady);
    events.eventWindow = dialog.Window();
    dialog.AddSprite("Picture", "event_picture", {0, 104});
    // The language is read once, as the popup is built, unlike the text of a Phrase label, which
    // follows it.
    events.eventWindowLogoSprite = dialog.AddSprite(
        "Logo", MainManager::GetLanguageIsJapanese(true) ? "event_jp" : "event", {0, dialog.Top() - 14});
    dialog.AddCloseButton().Closes(dialog);

    events.event1Button = AddCourseButton(dialog, "Event1").Sends(manager, "SetEvent1World");
    events.wednesdayButton = AddCourseButton(dialog, "Wednesday").Sends(manager, "SetWednesdayWorld");

    const Button details(dialog, "Details", Tone::Blue, {0, dialog.Bottom() + 76}, {372, 72});
    details.AddText({.jp = "ランキングと報酬", .en = "Ranking & rewards"});
    details.Reports(kPage).Loads("Cage");
}

void AddEmptyNotice(Node ui, StageSelectManager& manager) {
    // The frame's constructor takes no position, so a group 40 below the centre carries it.
    const WindowFrame notice(ui.AddPanel("Empty", kButtons).AddGroup("Place", {0, -40}), "Notice",
                             {400, 320});
    notice.AddSprite("Medal", "frame_9_2", {0, 82});
    notice.AddLabel("Text", Phrase{.jp = "ステージはまだありません", .en = "There are no stages here yet."},
                    {0, 0}, Ink(25).Wrapped(notice.InnerWidth() - 24, 70));

    const Button leave(notice, "Leave", Tone::Blue, {0, notice.Bottom() + 70}, {200, 68});
    leave.AddCaption("back");
    leave.Sends(manager, "SetDifficultWorld").Message().nextSceneSame = true;
    // Only the frame is hidden here. Its panel and group are left active, so activating this one
    // handle is enough to show it.
    manager.emptyNotice = notice.Hidden();
}

}  // namespace scenes::map
