/*
 * Builds the two timed scenes, Classic Time and Endless Time. Both create their manager first and
 * pass it to AddTimedField, which adds the field, the HUD and the clock; the scene then adds its
 * score, and AddExits comes last because the result window reads that score. Classic Time also has
 * levels, with a readout and a logo for them.
 */
#include "engine/device/random.h"
#include "play/time_attack/classic_mode_manager.h"
#include "play/time_attack/endless_mode_manager.h"
#include "scenes/scenes.h"
#include "scenes/stage/field.h"
#include "scenes/stage/play_windows.h"

namespace scenes {
namespace {

constexpr int kFilledRows = 8;
constexpr float kBottomRow = -390;

/// Full rows of the plain colours, new for every run.
std::string PlainLayout(const BubbleManager& field) {
    constexpr std::string_view kColors = "12345";
    // One character per cell, so a field 10 wide would get 80. The loop then overwrites each
    // placeholder with a random colour.
    std::string layout(static_cast<size_t>(field.bubbleTotalX * kFilledRows), LayoutCharacter::kEmpty);
    for (char& cell : layout)
        cell = engine::Random().Pick(kColors);
    return layout;
}

/// All that both scenes have but the score. A full clock lasts `seconds`. It gives the HUD.
Node AddTimedField(Node ui, TimeAttackManager& controller, const Phrase& title, float seconds) {
    BubbleManager& field = AddField(ui);
    field.ownLayout = PlainLayout(field);
    controller.bubbleManager = field;

    const Node hud = ui.AddPanel("Hud", kHudOrder);
    hud.AddLabel("Title", title, {30, 401}, Cream(22).Colored(palette::kGoldLight));
    TimeGauge& clock = AddClock(hud, {30, 358}, 360);
    // Turns a duration into a rate: if maxTime were 170, the 85 seconds of Classic Time would give
    // a speed of 2.
    clock.speed = clock.maxTime / seconds;
    clock.stop = true;  // Until the first shot.
    controller.timeGauge = clock;
    return hud;
}

void AddExits(Node ui, Node hud, TimeAttackManager& controller) {
    for (const Exits& exits :
         {AddPauseMenu(ui, hud, controller, "back"), AddResultWindow(ui, controller, "back", false)}) {
        // Retry loads the scene it is in, so the same function serves both modes.
        exits.retry.Message().nextSceneSame = true;
        exits.back.Loads("Title");
    }
}

}  // namespace

void BuildClassicTime() {
    const Node ui = Node::Screen();
    ui.AddSprite("Background", "bg_8");
    auto& classic = ui.AddGroup("ClassicModeManager").Add<ClassicModeManager>();
    // Five score steps for the levels, together with the amount added to the timer's speed and its
    // upper limit.
    classic.levelUpScore = {300, 400, 500, 600, 700};
    classic.levelUpAddTimerSpeed = 0.3f;
    classic.maxTimerSpeed = 2.5f;

    const Node hud = AddTimedField(ui, classic, {.jp = "クラシックタイム", .en = "Classic Time"}, 85);
    AddScore(hud, classic, {60, kBottomRow}, 180);
    classic.levelLabel = AddReadout(hud, "Level", {.jp = "レベル", .en = "LEVEL"}, {-100, kBottomRow}, 100);
    // ClearLogo is a different field from clearLogo, which AddLogos fills for the result. This one
    // holds the level-up art.
    classic.ClearLogo = hud.AddSprite("LevelUp", IsTextJapanese() ? "level_up_logo_jp" : "level_up_logo",
                                      {0, ClassicModeManager::kSlide})
                            .object();
    AddExits(ui, hud, classic);
}

void BuildEndlessTime() {
    const Node ui = Node::Screen();
    ui.AddSprite("Background", "bg_3");
    auto& endless = ui.AddGroup("EndlessModeManager").Add<EndlessModeManager>();

    const Node hud = AddTimedField(ui, endless, {.jp = "エンドレスタイム", .en = "Endless Time"}, 150);
    AddScore(hud, endless, {0, kBottomRow}, 180);
    AddExits(ui, hud, endless);
}

}  // namespace scenes
