/*
 * Builds the title screen: a moving picture, the version, the main menu and the windows that it
 * opens. The TitleManager takes the messages of the buttons, while scene changes are set on the
 * buttons themselves. The settings window and the quit dialog are built before the parts that
 * refer to them, namely the menu and the handler of the back key. That handler receives three
 * windows: settings, quit and exit.
 */
#include <fmt/format.h>

#include <array>

#include "core/settings/setting.h"
#include "engine/device/application.h"
#include "engine/widgets/hit_area.h"
#include "scenes/ads.h"
#include "scenes/kit/dialog.h"
#include "scenes/scenes.h"
#include "scenes/settings_window.h"
#include "screens/title/title_back_button.h"
#include "screens/title/title_manager.h"
#include "services/ads/ad_controller.h"

namespace scenes {
namespace {

// One name for the page view and for the buttons that report themselves, so their reports belong
// to the same page.
constexpr const char* kPage = "Title";

void AddBubbles(Node ui) {
    struct Floater {
        const char* sprite;
        Vec2 at;
        float size;
        float seconds;
    };
    // Sprite, position, size and seconds per drift. The times all differ, which keeps the bubbles
    // from moving in step.
    constexpr std::array<Floater, 5> kFloaters{{{"title_bubble_1", {-186, 122}, 46, 2.6f},
                                                {"title_bubble_2", {-128, 158}, 30, 1.9f},
                                                {"title_bubble_3", {104, -112}, 30, 2.3f},
                                                {"title_bubble_4", {168, -138}, 48, 2.9f},
                                                {"title_bubble_5", {204, -84}, 26, 1.7f}}};

    const Node bubbles = ui.AddGroup("Bubbles");
    for (const auto& [sprite, at, size, seconds] : kFloaters) {
        // Rise and sway keep different time, so that the path wanders.
        const Node riser = bubbles.AddGroup(sprite, at);
        riser.Drift({0, 16}, seconds);
        // The sway is on a child, because the riser already has a drift of its own. The first
        // bubble rises in 2.6 seconds and sways in 4.16.
        Node(riser.AddSprite("Glass", sprite, {0, 0}, {size, size}).object()).Drift({9, 0}, seconds * 1.6f);
    }
}

void AddPicture(Node ui) {
    ui.AddSprite("Background", "bg_title");
    ui.AddParticles("Fireflies", {0, -130}, {"glow", palette::kGoldLight},
                    {.count = 16,
                     .lifetime = 5,
                     .loops = true,
                     .area = {480, 360},
                     .speed = 18,
                     .spread = 160,
                     .drag = 0,
                     .startSize = 16,
                     .endSize = 8});

    AddBubbles(ui);

    const Node logo = ui.AddSprite("Logo", "title_logo", {0, 278}).object();
    logo.Drift({0, 8}, 2.2f);
    // The glints are children of the logo and so float along with it.
    logo.AddParticles("Glints", {0, 0}, {"spark", palette::kCream},
                      {.count = 4,
                       .lifetime = 1.6f,
                       .loops = true,
                       .area = {380, 100},
                       .speed = 0,
                       .startSize = 34,
                       .endSize = 0,
                       .spin = 60});
}

Dialog AddQuitDialog(Node ui, const TitleManager& title) {
    const Dialog dialog(ui, "QuitDialog", {420, 270});
    dialog.AddTitle({.jp = "ゲーム終了", .en = "Leaving?"});
    dialog.AddMessage({.jp = "ゲームを終了しますか？", .en = "Quit the game?"});
    // Yes sends Positive to the TitleManager. No needs no manager and closes the dialog directly.
    dialog.AddAnswer("Yes", Tone::Green, "logo_28", Dialog::Slot::Left).Sends(title, "Positive");
    dialog.AddAnswer("No", Tone::Red, "logo_29", Dialog::Slot::Right).Closes(dialog);
    return dialog;
}

/// One of the four round buttons along the bottom, with its caption below it.
Button AddMenuButton(Node menu, std::string name, int place, Tone tone, std::string_view icon,
                     std::string_view caption) {
    constexpr float kPitch = 108;
    // Subtracting 1.5 centres the four places: 0 to 3 give -162, -54, 54 and 162. A fifth button
    // would need another offset.
    const Button button =
        Button::Round(menu, std::move(name), tone, icon, {(static_cast<float>(place) - 1.5f) * kPitch, -336});
    button.transform().SetScale(engine::Vec3(1.15f));
    // Scaled by 1.15, the width of 88 comes to about 101. That is less than the pitch of 108, so
    // neighbours do not overlap.
    button.object().Get<engine::HitArea>()->size = {88, 90};  // The caption takes a tap too.
    button.Face().AddSprite("Caption", caption, {0, -39}).transform().SetScale(engine::Vec3(0.68f));
    return button.Reports(kPage);
}

void AddMenu(Node menu, const TitleManager& title, const Dialog& quitDialog) {
    const Button play(menu, "Play", Tone::Green, {0, -236}, {300, 96});
    play.AddCaption("logo_2");
    play.Breathes().Reports(kPage).Loads("ModeSelect");

    // Besides loading the scene, this button tells the TitleManager, through SetRankingToTitle,
    // that the ranking is entered from the title.
    AddMenuButton(menu, "Ranking", 0, Tone::Blue, "icon_crown", "ranking")
        .Sends(title, "SetRankingToTitle")
        .Loads("Ranking");
    AddMenuButton(menu, "Record", 1, Tone::Blue, "icon_trophy", "record").Loads("Record");
    AddMenuButton(menu, "Settings", 2, Tone::Blue, "icon_gear", "setting").Sends(title, "OpenSetting");
    AddMenuButton(menu, "Quit", 3, Tone::Red, "icon_power", "logo_4").Opens(quitDialog);
}

}  // namespace

void BuildTitle() {
    const Node ui = Node::Screen();
    ui.ReportsView(kPage);
    AddPicture(ui);
    ui.AddLabel("Version", fmt::format("v{}", engine::Application::Version()), {230, -413},
                Cream(13).Colored(palette::kMist).Right());

    auto& title = ui.AddGroup("TitleManager").Add<TitleManager>();
    // Must be set before the back key is wired, since title.setting is dereferenced there.
    title.setting = AddSettingsWindow(ui);
    const Dialog quitDialog = AddQuitDialog(ui, title);
    AddMenu(ui.AddGroup("Menu"), title, quitDialog);
    AddTitleAds(ui);

    auto& backKey = ui.Add<TitleBackButton>();
    backKey.settingsWindow = title.setting->window;
    // The same dialog that the Quit button opens, so the key and the button share one window.
    backKey.quitDialog = quitDialog.Window();
    backKey.exitDialog = AddExitDialog(ui, title);
}

}  // namespace scenes
