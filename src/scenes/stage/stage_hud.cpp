/*
 * Lays out a stage's HUD and connects it to the StageModeManager in both directions. Labels,
 * gauges and marks are stored in the manager's fields, while buttons send it messages by method
 * name, so renaming such a method means changing the string here too. The manager's endlessFlag
 * must be set beforehand, since it decides the heading. The count labels of the two item buttons
 * go into lists that the scene later extends with the labels of its offers and shops.
 */
#include "scenes/stage/stage_hud.h"

#include "engine/device/input_captor.h"
#include "scenes/stage/play_windows.h"

namespace scenes {
namespace {

// The common height of the bottom row. The parts add a few units of their own to it, from -4 to
// +4.
constexpr float kBottomRow = -386;

void AddStageNumber(Node hud, StageModeManager& stage) {
    // The heading is right-aligned and ends at 18, and the number is left-aligned from 28. The gap
    // of 10 therefore holds for either language and any number of digits.
    const Phrase heading = stage.endlessFlag ? Phrase{"エンドレス", "Endless"} : Phrase{"ステージ", "Stage"};
    hud.AddLabel("StageHeading", heading, {18, 399}, Cream(22).Colored(palette::kGoldLight).Right());
    stage.stageNumberText = hud.AddLabel("StageNumber", "", {28, 400}, Cream(30).Left());
}

/// One bar of three bands. A band's star stands at its lower end, and goes out when the shots fall below it.
void AddStarGauges(Node hud, StageModeManager& stage) {
    // Four edges bound three bands, which are 82, 72 and 138 wide. Together they run from -140 to
    // 152, and the track reaches 5 further at both ends.
    constexpr std::array kEdges{-140.0f, -58.0f, 14.0f, 152.0f};
    // Pointers to the manager's own fields, so that the loop can fill three separately named
    // gauges by index.
    const std::array gauges{&stage.starGauge1, &stage.starGauge2, &stage.starGauge3};
    const Node bar = hud.AddGroup("StarGauges", {0, 354});
    bar.AddSprite("Track", "gauge_track", {6, 0}, {302, 22});

    for (size_t band = 0; band < gauges.size(); ++band) {
        const Node node = bar.AddGroup("Band" + std::to_string(band + 1), {kEdges.at(band), 0});
        auto& fill =
            node.AddSprite("Fill", "gauge_fill", {0, 0}, {kEdges.at(band + 1) - kEdges.at(band), 14});
        // The fill starts at the band's lower edge and keeps that end in place when its width
        // changes.
        fill.pivot = engine::Pivot::Left;
        *gauges.at(band) = node.Add<StarGauge>();
        (*gauges.at(band))->starGaugePrefab = fill.object();

        // The socket has the place and size of the star and is not handed to the manager, so it is
        // what remains visible when the star goes out.
        node.AddSprite("Socket", "star_0", {0, 1}, {38, 38});
        stage.starMarks.at(band) = node.AddSprite("Star", "star_1", {0, 1}, {38, 38}).object();
    }
}

void AddShotsLeft(Node hud, StageModeManager& stage) {
    const Node badge = hud.AddGroup("Shots", {0, kBottomRow + 4});
    badge.AddSprite("Badge", "shots_badge");
    stage.restTouchLabel = badge.AddLabel("Number", "", {0, 1}, Cream(34).Within(54));
    // Hidden from the start. The manager holds the reference through which it can be shown.
    stage.plusOneLabel = Node(badge
                                  .AddLabel("PlusOne", "+1", {44, 0},
                                            Cream(36, palette::kGreenDark).Colored(palette::kGreenLight))
                                  .object())
                             .Hidden();
}

// Reuses the plain readout and makes room for an icon: the number moves from 0 to 14, and the icon
// stands at -26.
void AddCollectibles(Node hud, StageModeManager& stage) {
    engine::Label& number =
        AddReadout(hud, "Manuals", {.jp = "魔導書", .en = "MANUALS"}, {102, kBottomRow - 4}, 108);
    number.transform().MoveTo({14, -1});
    // The parent is the readout's group. Hiding it below takes the plate, heading, icon and number
    // away together.
    const Node readout = *number.object().Parent();
    readout.AddSprite("Icon", "icon_manual", {-26, -2}, {32, 32});
    stage.clearBubbleARestLabel = number;
    stage.clearBubbleA = readout.Hidden();
}

/// A round button with an item on it. It gives the label for how many the player has.
engine::Label& AddItemButton(Node hud, StageModeManager& stage, std::string name, std::string_view icon,
                             float x, std::string method) {
    // The method is looked up on the stage by its name. The icon is then found by the path
    // "Face/Icon", which must match the names that Button::Round gives its children, because the
    // result is dereferenced unchecked.
    const Button button = Button::Round(hud, std::move(name), Tone::Blue, icon, {x, kBottomRow + 2});
    button.Sends(stage, std::move(method));
    button.object().FindChild("Face/Icon")->Get<engine::Sprite>()->size = {46, 46};
    return button.Face().AddLabel("Count", "", {34, -24}, Cream(18).Right().Within(64));
}

// The dimmer, the Shop entry and the toggle button all send OpenGearSetting, so that one method
// has to answer for the menu in whichever state it is.
void AddGearMenu(Node hud, StageModeManager& stage) {
    const Node menu = hud.AddPanel("Gear", 1);
    auto& gear = menu.Add<GearSetting>();
    stage.gearSetting = gear;

    const Node filter = menu.AddDimmer("Filter").Hidden();
    filter.Add<TouchMessage>().sendObjects = {{stage.object(), "OpenGearSetting"}};
    gear.filter = filter;

    // Laid out open: the menu folds itself up on its first frame.
    const Node hub = menu.AddGroup("Hub", {198, 374});
    // Puts an entry in a group of its own below the hub and stores its sprite in the given field
    // of the gear. The entries lie 86 apart and are 80 high, which leaves 6 between them.
    const auto addEntry = [hub](const char* name, std::string_view art, float y,
                                engine::Ref<engine::Sprite>& sprite) {
        const Button button(hub.AddGroup(name, {-4, y}), "Button", {0, 0}, {80, 80});
        sprite = button.Add<engine::Sprite>(art);
        button.Add<engine::InputCaptor>();  // It is still over the field, fading, when the play resumes.
        return button;
    };
    addEntry("Sound", "menu_sound_on", -84, gear.SoundSprite).Sends(gear, "ToggleMute");
    addEntry("Notification", "menu_life_on", -170, gear.NotificationSprite).Sends(gear, "ToggleNotification");
    // Shop sends two messages, one for the gear menu and one for the shop window.
    addEntry("Shop", "menu_shop", -256, gear.ShopSprite)
        .Sends(stage, "OpenGearSetting")
        .Sends(stage, "OpenShopWindow");

    const Button toggle =
        Button::Round(hub, "Toggle", Tone::Blue, "icon_gear", {4, 0}).Sends(stage, "OpenGearSetting");
    gear.GearSprite = toggle.object().FindChild("Face/Icon")->Get<engine::Sprite>();
    // The gear starts out turned, in keeping with the menu being laid out open.
    gear.GearSprite->transform().SetAngles({0, 0, -135});
}

}  // namespace

void AddStageHud(Node hud, StageModeManager& stage) {
    AddStageNumber(hud, stage);
    AddStarGauges(hud, stage);
    AddScore(hud, stage, {-102, kBottomRow - 4}, 108);
    // Needs the Score that AddScore has just created on the line before.
    stage.score->stageModeManager = stage;
    AddCollectibles(hud, stage);
    AddShotsLeft(hud, stage);
    // The label joins a list, because the same stock is also shown in the continue offer and in
    // the shop.
    stage.shopContinueList.emplace_back(
        AddItemButton(hud, stage, "MoreShots", "ball", -200, "OnClickBubblePlusButton"));
    stage.shopStarBubbleList.emplace_back(
        AddItemButton(hud, stage, "BreakBubble", "block_26_1", 200, "OnClickStarBubbleButton"));
    AddGearMenu(hud, stage);
}

}  // namespace scenes
