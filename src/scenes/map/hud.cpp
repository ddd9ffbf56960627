/*
 * Builds the map's fixed controls in two panels: the star count, menu buttons and world switches
 * in one, the lives and diamonds in the other. Text that changes at run time starts empty, and its
 * label goes to the StageSelectManager to be filled in. Presses travel the other way: a button
 * names the manager's method to call, a scene to load, or both. AddPurse copies
 * manager.animeFilter into the heart, so the manager must already hold the filter by then.
 */
#include "scenes/kit/button.h"
#include "scenes/map/map_parts.h"
#include "screens/map/heart.h"

namespace scenes::map {
namespace {

constexpr float kTopRow = 392;
constexpr float kSecondRow = 326;
constexpr float kBottomRow = -314;  ///< The strip below it is left to a banner.

/// Darkens the top and the bottom of the screen, where the path runs on under the buttons.
void AddShades(Node hud) {
    hud.AddSprite("TopShade", "edge_shade", {0, 352}, {480, 150});
    // Half a turn lets the one shade picture serve both edges, with its fade mirrored.
    hud.AddSprite("BottomShade", "edge_shade", {0, -332}, {480, 190}).transform().SetAngles({0, 0, 180});
}

// The button comes back without a destination. Callers chain Sends or Loads onto it, so a new
// button that skips this would only be reported and do nothing else.
Button AddMenuButton(Node hud, std::string name, std::string_view icon, std::string_view caption, float x) {
    const Button button = Button::Round(hud, std::move(name), Tone::Blue, icon, {x, kBottomRow});
    button.Face().AddSprite("Caption", caption, {0, -37}).transform().SetScale(engine::Vec3(0.66f));
    button.Reports(kPage);
    return button;
}

/// A button that changes what the map shows, and builds it again.
Button AddWorldButton(Node hud, std::string name, std::string_view sprite, Vec2 at, Vec2 size) {
    const Button button(hud, std::move(name), at, size);
    button.Face().Add<engine::Sprite>(sprite);
    button.Message().nextSceneSame = true;
    button.Reports(kPage);
    return button;
}

// Builds one heart from a socket, a picture and two particle effects. Depths put the trail at 1,
// the heart at 2 and the burst at 3, so sparks pass behind the heart and burst in front of it. The
// heart isn't complete on return: AddPurse still has to give it its filter and its target.
Heart& AddHearts(Node lives) {
    const Node row = lives.AddGroup("Hearts", {-112, 0});
    row.transform().SetScale(engine::Vec3(0.84f));
    auto& heart = row.Add<Heart>();
    heart.heartFrame = row.AddSprite("Socket", "life_frame").object();
    engine::Sprite& base = row.AddSprite("Heart", "life");
    base.depth = 2;
    heart.heartBase = base.object();
    heart.heartSound = row.AddSound("Sound", "heart");

    heart.heartLoopParticle = row.AddParticles("Trail", {0, 0}, {"spark", palette::kRedLight, 0.7f},
                                               {.count = 26,
                                                .lifetime = 0.5f,
                                                .loops = true,
                                                .trails = true,
                                                .area = {24, 24},
                                                .speed = 40,
                                                .startSize = 26});
    heart.heartLoopParticle->depth = 1;
    // The trail loops, so it is stopped here to wait until the heart's own code wants it.
    heart.heartLoopParticle->Stop();
    heart.heartParticle =
        row.AddParticles("Burst", {0, 0}, {"life", engine::kWhite, 0, "burst_ring"},
                         {.count = 18, .lifetime = 0.8f, .speed = 560, .startSize = 38, .endSize = 8});
    heart.heartParticle->depth = 3;
    return heart;
}

}  // namespace

void AddButtons(Node ui, StageSelectManager& manager) {
    const Node hud = ui.AddPanel("Hud", kButtons);
    AddShades(hud);

    // At y = 336 the 38-unit plate ends at 317, which clears the top of the mode plate below it at
    // 262 + 48 = 310.
    const Node stars = hud.AddGroup("Stars", {-172, kSecondRow + 10});
    stars.AddSprite("Plate", "plate", {0, 0}, {120, 38});
    stars.AddSprite("Icon", "star_1", {-40, 1});
    manager.stageStarNum = stars.AddLabel("Count", "", {15, 0}, Cream(22).Within(66));

    manager.backButton = AddMenuButton(hud, "Back", "icon_back", "back", -194).Loads("ModeSelect");
    // Ranking both calls the manager and loads a scene. Back only loads one, and Shop only calls
    // the manager, because it stays on the map.
    AddMenuButton(hud, "Ranking", "icon_crown", "ranking", 102)
        .Sends(manager, "SetRankingToStage")
        .Loads("Ranking");
    AddMenuButton(hud, "Shop", "icon_shop", "shop_2", 194).Sends(manager, "OpenShopWindow");

    constexpr Vec2 kModePlace{-184, 262};
    constexpr Vec2 kArrowSize{150, 64};
    manager.nextWorldButton =
        AddWorldButton(hud, "NextWorld", "next", {0, kSecondRow}, kArrowSize).Sends(manager, "SetNextWorld");
    // PrevWorld shares the bottom row with the menu buttons. Its x of -46 is midway between Back
    // at -194 and Ranking at 102, so moving either one means working it out again.
    manager.prevWorldButton = AddWorldButton(hud, "PrevWorld", "prev", {-46, kBottomRow}, kArrowSize)
                                  .Sends(manager, "SetPrevWorld");
    // The plate is 96 wide and the button 84, which leaves a rim of 6 units around it.
    hud.AddSprite("ModePlate", "plate", kModePlace, {96, 96});
    manager.difficultWorldButton =
        AddWorldButton(hud, "Mode", "stage_icon_2", kModePlace, {84, 84}).Sends(manager, "SetDifficultWorld");
}

// The target is the ready window's Start button in BuildStageSelect, so that window has to be
// built before the purse.
void AddPurse(Node ui, StageSelectManager& manager, Node fallTarget) {
    const Node purse = ui.AddPanel("Purse", kPurse);

    // The lives' plate runs from -232 to 56 and the diamonds' from 64 to 232. That leaves 8 units
    // between them and 8 at either side of a 480-unit screen.
    const Node lives = purse.AddGroup("Lives", {-88, kTopRow});
    lives.AddSprite("Plate", "plate", {0, 0}, {288, 54});
    lives.Add<engine::HitArea>(Vec2(288, 54));
    // Count and timer share one x and sit 10 units above and below the middle, as two short lines
    // at the plate's right end.
    manager.restLifeText = lives.AddLabel("Count", "", {108, 10}, Cream(18).Within(52));
    manager.timerLabel =
        lives.AddLabel("Timer", "", {108, -10}, Cream(16).Colored(palette::kGoldLight).Within(54));
    manager.heart = AddHearts(lives);
    manager.heart->animeFilter = manager.animeFilter;
    manager.heart->fallTarget = fallTarget;

    const Button diamonds(purse, "Diamonds", {148, kTopRow}, {168, 54});
    const Node face = diamonds.Face();
    face.AddSprite("Plate", "plate", {0, 0}, {168, 54});
    face.AddSprite("Icon", "diamond", {-55, 0}, {38, 38});
    manager.diamondNum = face.AddLabel("Count", "", {-1, 0}, Cream(24).Within(66));
    face.AddSprite("Knob", "round_green", {57, -1}, {46, 46});
    face.AddSprite("Plus", "icon_plus", {57, 0}, {26, 26});
    // The whole plate is the button. The green knob with the plus is only a picture on its face
    // and has no action of its own.
    diamonds.Sends(manager, "OpenDiamondShopWindow").Reports(kPage);
}

}  // namespace scenes::map
