/*
 * Builds the screen where the player picks a mode: a header with a back button, and two large
 * cards that are buttons as a whole. AddCard makes the common frame, and the two card functions
 * add their own scenery to its face. What a press does is chained on at the end, in
 * BuildModeSelect, once the ModeSelectManager that receives the messages exists. The ads and the
 * promotion page come last.
 */
#include <fmt/format.h>

#include <array>

#include "core/scene/android_back_button_custom.h"
#include "scenes/ads.h"
#include "scenes/kit/button.h"
#include "scenes/promotion.h"
#include "scenes/scenes.h"
#include "screens/mode_select/mode_select_manager.h"

namespace scenes {
namespace {

constexpr const char* kPage = "ModeSelect";

/// A mode's card, all of which is one button.
struct Card {
    const char* name;
    // The card's middle. Cards are 328 tall, so the ones at 170 and -180 cover 6 to 334 and -344
    // to -16, with 22 units between them.
    float y;
    const char* picture;
    const char* bar;
    const char* caption;
    Phrase line;
};

// Returns the card with its reporting set but no action, which the caller has to chain on.
Button AddCard(Node ui, const Card& card) {
    const Button button(ui, card.name, {0, card.y}, {432, 328});
    const Node face = button.Face();
    face.AddSprite("Picture", card.picture);
    face.AddLabel("Line", card.line, {0, -124}, Ink(20).Within(376));

    // The bar looks like a button but is only a picture on the card's face. The press belongs to
    // the whole card.
    const Node bar = face.AddSprite("Bar", card.bar, {0, -68}, {250, 72}).object();
    bar.AddSprite("Caption", card.caption, {0, 2});
    return button.Reports(kPage);
}

/// The first steps of the map, as the player will find them there.
void AddPath(Node picture) {
    // Three stones for each of the two gaps between the medals: the first three lead from medal 1
    // to 2, the others from 2 to 3. Moving a medal below means moving its stones as well.
    constexpr std::array<Vec2, 6> kStones{{{-86, 22}, {-68, 35}, {-51, 48}, {46, 52}, {66, 48}, {84, 56}}};
    for (const Vec2 at : kStones)
        picture.AddSprite("Stone", "path_stone", at, {22, 15});

    constexpr std::array<Vec2, 3> kStages{{{-132, 6}, {-2, 42}, {126, 86}}};
    for (size_t i = 0; i < kStages.size(); ++i) {
        const Node stage = picture.AddSprite("Medal", "frame_6_1", kStages[i], {70, 70}).object();
        // The digit pictures start at num_0, so the medal at index 0 takes num_1.
        stage.AddSprite("Number", fmt::format("num_{}", i + 1), {0, 2}, {30, 39});
    }
    // Only the first medal has stars, and the marker below stands over the second. Together they
    // show stage 1 as cleared and stage 2 as the next.
    for (const Vec2 at : {Vec2(-25, 32), Vec2(0, 40), Vec2(25, 32)})
        picture.AddSprite("Star", "star_1", kStages[0] + at);

    // Marker, tower and toadstools drift with different times, 0.7, 2.4 and 1.9, so they don't bob
    // in step.
    Node(picture.AddSprite("Marker", "apprentice_marker", kStages[1] + Vec2(0, 62), {56, 63}).object())
        .Drift({0, 7}, 0.7f);
    Node(picture.AddSprite("Tower", "map_decor_5", {-150, 102}, {78, 85}).object()).Drift({0, 4}, 2.4f);
    Node(picture.AddSprite("Toadstools", "map_decor_1", {164, 4}, {72, 78}).object()).Drift({0, 4}, 1.9f);
}

Button AddStagesCard(Node ui) {
    const Button card = AddCard(
        ui, {"Stages",
             170,
             "mode_stages",
             "button_green",
             "logo_13",
             {.jp = "ステージをクリアして星をあつめよう", .en = "Follow the path and earn the stars"}});
    // The path goes onto the face, in a group of its own, so its coordinates count from the middle
    // of the card.
    AddPath(card.Face().AddGroup("Path"));
    return card;
}

Button AddEndlessCard(Node ui) {
    const Button card =
        AddCard(ui, {"Endless",
                     -180,
                     "mode_endless",
                     "button_blue",
                     "logo_14",
                     {.jp = "連続クリアでハイスコアをめざそう", .en = "Play on and on for a high score"}});
    // With a speed of 0 the glints stay where they appear, turning and shrinking from 30 to
    // nothing, spread over an area of 340 by 140 on the picture.
    card.Face().AddParticles("Glints", {0, 60}, {"spark", palette::kCream},
                             {.count = 5,
                              .lifetime = 1.6f,
                              .loops = true,
                              .area = {340, 140},
                              .speed = 0,
                              .startSize = 30,
                              .endSize = 0,
                              .spin = 60});
    return card;
}

void AddHeader(Node ui) {
    const Node header = ui.AddGroup("Header", {0, 382});
    header.AddSprite("Ribbon", "window_title", {0, -4}, {304, 0});
    header.AddLabel("Title", Phrase{.jp = "モードをえらぶ", .en = "Choose a mode"}, {0, 0},
                    Cream(26, palette::kVioletDark).Within(208));
    Button::Round(header, "Back", Tone::Blue, "icon_back", {-196, 0}).Reports(kPage).Loads("Title");
    AddPromotionIcon(header, {198, 0});
}

}  // namespace

void BuildModeSelect() {
    const Node ui = Node::Screen();
    ui.ReportsView(kPage);
    ui.Add<AndroidBackButtonCustom>();
    ui.AddSprite("Background", "bg_3");
    AddHeader(ui);

    auto& modes = ui.Add<ModeSelectManager>();
    // The stages card has no Loads: its press only reaches the manager, which also keeps the
    // message itself as stageButton. The endless card does both, so its scene is fixed here.
    modes.stageButton = AddStagesCard(ui).Sends(modes, "SetStageSelect").Message();
    AddEndlessCard(ui).Sends(modes, "SetEndless").Loads("Endless");
    AddModeSelectAds(ui);
    AddPromotionPage(ui);
}

}  // namespace scenes
