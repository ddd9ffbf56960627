/*
 * Builds what lies over the field in a play scene: the logos, readouts, clock, pause menu and
 * result window. The functions hang nodes under the HUD or the screen node and store references to
 * them in the PlayManager, its Score or the ResultWindow, which is how the running game reaches
 * them. AddScore has to run before AddResultWindow, because the result reads the label held by the
 * controller's score. The pause menu and the result both get their motion from Unfolding, and both
 * hand back their Retry and Back buttons with no destination, so the calling scene has to wire
 * them.
 */
#include "scenes/stage/play_windows.h"

#include "core/dialog/widget_event.h"
#include "core/scene/input_name.h"
#include "engine/tween/widget_tween.h"
#include "scenes/ads.h"
#include "scenes/kit/dialog.h"
#include "scenes/kit/entrance.h"

namespace scenes {
namespace {

// With the menu four below the dialogs and the result two below, a result covers the pause menu,
// and a dialog covers both.
constexpr int kResultOrder = Dialog::kOrder - 2;
constexpr int kMenuOrder = Dialog::kOrder - 4;
constexpr float kUnfoldTime = 0.12f;

/// Gives a frame the motion of a `Window`, and the group for what is in it once it stands.
Node Unfolding(const WindowFrame& frame) {
    // The window lists this group in tweenInvisibleObjects. Whatever is put on the frame itself,
    // such as the ribbon or the row of stars, is outside the group and so outside that list.
    const Node contents = frame.AddGroup("Contents");
    auto& window = frame.Add<Window>();
    window.openCloseTime = kUnfoldTime;
    window.tweenInvisibleObjects = {contents};
    return contents;
}

void AddLogos(Node root, PlayManager& controller, Vec2 at) {
    // The suffix selects the art, so "clear_logo" becomes "clear_logo_jp" for Japanese text. A new
    // logo needs both sprites.
    const std::string language = IsTextJapanese() ? "_jp" : "";
    controller.clearLogo = root.AddSprite("ClearLogo", "clear_logo" + language, at);
    controller.gameOverLogo = root.AddSprite("GameOverLogo", "game_over_logo" + language, at);
    // Both logos stand at the same point and share one motion, from half size to full size in 0.7
    // seconds. OutBack overshoots the full size before it settles.
    for (const engine::Ref<engine::Sprite>& logo : {controller.clearLogo, controller.gameOverLogo})
        logo->object().Add<engine::ScaleTween>(engine::Vec3(0.5f), engine::Vec3(1), 0.7f).ease =
            engine::Ease::OutBack;
    controller.clearSound = root.AddSound("ClearSound", "clear");
    controller.gameOverSound = root.AddSound("GameOverSound", "game_over");
}

// Builds a single star, 104 left of the row's middle, and gives it to the result window as
// starBase. The face, the sparks and the sound are its children, so they go where it goes.
void AddStars(Node row, ResultWindow& result) {
    result.starWaku = row.AddSprite("Frame", "result_star_frame").object();

    const Node star = row.AddGroup("StarBase", {-104, 0});
    const Node face = star.AddSprite("Face", "result_star").object();
    // The growth and the turn last the same 0.35 seconds, so the star is upright just as it
    // reaches full size.
    face.Add<engine::ScaleTween>(engine::Vec3(0), engine::Vec3(1), 0.35f).ease = engine::Ease::OutBack;
    face.Add<engine::AngleTween>(-70.0f, 0.0f, 0.35f).ease = engine::Ease::OutCubic;
    face.Add<Entrance>();
    star.AddParticles(
            "Sparks", {0, 0}, {"spark", palette::kGold, 0.8f, "burst_ring"},
            {.count = 14, .lifetime = 0.8f, .speed = 420, .drag = 4, .gravity = 120, .startSize = 36})
        .object()
        .Add<Entrance>();
    star.AddSound("Sound", "star");
    result.starBase = star;
}

}  // namespace

// The label sits directly in the readout's group. AddCollectibles relies on this when it takes the
// label's parent to get the whole readout, so do not nest the label deeper.
engine::Label& AddReadout(Node hud, std::string name, const Phrase& heading, Vec2 at, float width) {
    const Node readout = hud.AddGroup(std::move(name), at);
    readout.AddSprite("Plate", "plate", {0, 0}, {width, 40});
    readout.AddLabel("Heading", heading, {0, 21}, Cream(14).Colored(palette::kGoldLight));
    return readout.AddLabel("Number", "0", {0, -1}, Cream(22).Within(width - 20));
}

// The Score component lives on the label's own object and also refers to that label. This sets
// controller.score, which later steps dereference.
void AddScore(Node hud, PlayManager& controller, Vec2 at, float width) {
    engine::Label& number = AddReadout(hud, "Score", {.jp = "スコア", .en = "SCORE"}, at, width);
    controller.score = number.object().Add<Score>();
    controller.score->numberLabel = number;
}

TimeGauge& AddClock(Node hud, Vec2 at, float width) {
    const Node root = hud.AddGroup("Clock", at);
    // The left end of the fill. A width of 360 gives -148, so the fill of 323 ends at 175, inside
    // a track that runs from -164 to 180.
    const float left = 32 - width / 2;
    root.AddSprite("Track", "gauge_track", {8, 0}, {width - 16, 30});
    auto& bar = root.AddSprite("Fill", "gauge_fill", {left, 0}, {width - 37, 22});
    // With the pivot at the left, the position above means the bar's left end, and that end stays
    // put when the width changes.
    bar.pivot = engine::Pivot::Left;
    root.AddSprite("Icon", "clock_icon", {left - 12, 0}, {46, 46});

    auto& clock = root.Add<TimeGauge>();
    clock.timeGaugePrefab = bar.object();
    clock.restTimeLabel = root.AddLabel("Rest", "", {8, 0}, Cream(20));
    clock.addTimeLabel = root.AddLabel("Added", "", {width / 2 - 12, 2},
                                       Cream(32, palette::kGreenDark).Colored(palette::kGreenLight).Right());
    return clock;
}

// The pause button sends three messages: Stop to the controller, ActiveTrue to the dimmer and Open
// to the window. Resume sends just Close to the window, whose own list carries ActiveFalse for the
// dimmer and BuyStop for the controller.
Exits AddPauseMenu(Node ui, Node hud, PlayManager& controller, std::string_view backCaption) {
    const Node root = ui.AddPanel("Menu", kMenuOrder);
    const Node dimmer = root.AddDimmer("Filter").Hidden();
    dimmer.Add<WidgetEvent>();

    const WindowFrame frame(root, "Window", {360, 350});
    const Node contents = Unfolding(frame);
    frame.AddRibbon().AddSprite("Title", "menu");
    // Unfolding adds the Window component, so it has to run before this lookup, which is
    // dereferenced at once.
    Window& window = *frame.object().Get<Window>();
    window.sendSceneObjects = {{dimmer, "", "ActiveFalse"}, {controller.object(), "", "BuyStop"}};
    controller.menuWindow = window;

    // The callers place the buttons 86 apart, at 78, -8 and -94. With a height of 72 that leaves
    // 14 between neighbours.
    const auto addButton = [contents](const char* name, Tone tone, std::string_view caption, float y) {
        const Button button(contents, name, tone, {0, y}, {240, 72});
        button.AddCaption(caption);
        return button;
    };
    addButton("Resume", Tone::Green, "logo_1", 78).Sends(window, "Close");
    Button::Round(hud, "Pause", Tone::Blue, "icon_pause", {-202, 374})
        .Sends(controller, "Stop")
        .Sends(dimmer, "ActiveTrue")
        .Sends(window, "Open");
    return {addButton("Retry", Tone::Blue, "logo_19", -8), addButton("Back", Tone::Blue, backCaption, -94)};
}

Exits AddResultWindow(Node ui, PlayManager& controller, std::string_view backCaption, bool hasStars) {
    const Node root = ui.AddPanel("Result", kResultOrder);
    auto& result = root.Add<ResultWindow>();
    controller.resultWindow = result;

    const Node dimmer = root.AddDimmer("Filter");
    // The fade ends at the alpha that AddDimmer gave the sprite, so a change of that shade needs
    // no change here.
    dimmer.Add<engine::AlphaTween>(0.0f, dimmer.object().Get<engine::Sprite>()->Alpha(), 0.8f);
    dimmer.Add<Entrance>();
    result.Filter = dimmer;

    // The stars take 130 more in height. The other parts are placed from the frame's top or
    // bottom, so one layout serves both sizes.
    const WindowFrame frame(root, "Window", {420, hasStars ? 380 : 250});
    frame.transform().MoveTo({0, -60});
    const Node contents = Unfolding(frame);
    result.window = frame.object().Get<Window>();
    AddLogos(root, controller, {0, frame.Top() + 20});
    // The game over logo is the one set at first. AddLogos must have filled it in by now.
    result.resultLogo = controller.gameOverLogo;
    if (hasStars)
        AddStars(frame.AddGroup("Stars", {0, frame.Top() - 98}), result);

    // Measured from the frame's bottom, the well spans 120 to 196 and the buttons below it 32 to
    // 104, which leaves 16 between them.
    const Node score = contents.AddGroup("Score", {0, frame.Bottom() + 158});
    score.AddSprite("Well", "inset", {0, 0}, {330, 76});
    score.AddLabel("Heading", Phrase{.jp = "スコア", .en = "Score"}, {-144, 0}, Ink(22).Left());
    // Ties the score label in the HUD to the number in this window. It dereferences
    // controller.score, so a scene without AddScore cannot call this function.
    auto& mirror = score.Add<InputName>();
    mirror.uiLabel = controller.score->numberLabel;
    mirror.textMesh = score.AddLabel("Number", "0", {144, 0}, Ink(42).Right().Within(200));

    AddResultAds(contents, frame.Bottom() - 40);

    const float buttonsY = frame.Bottom() + 68;
    // Retry spans -19 to 171 and Back spans -171 to -29, so the unequal pair is still centred,
    // with a gap of 10.
    const Exits exits{Button(contents, "Retry", Tone::Green, {76, buttonsY}, {190, 72}).Breathes(),
                      Button(contents, "Back", Tone::Blue, {-100, buttonsY}, {142, 72})};
    exits.back.AddCaption(backCaption);
    result.retryLogo = exits.retry.AddCaption("logo_19");
    result.retryButton = exits.retry.Message();
    return exits;
}

}  // namespace scenes
