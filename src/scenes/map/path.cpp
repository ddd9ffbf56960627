/*
 * Builds one full bend of the map's path: ten template buttons, their approaches, the scenery and
 * the marker of the next stage. PathAt is the single source of positions, and everything that
 * follows the curve is measured from it. The buttons go into manager.stageIcons in path order, and
 * the decorations are then hung on them by index. The manager also receives the height of the
 * bend, by which a copy of the buttons has to be raised to continue the path.
 */
#include <fmt/format.h>
#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>

#include <array>
#include <cmath>

#include "engine/device/application.h"
#include "engine/tween/widget_tween.h"
#include "scenes/kit/button.h"
#include "scenes/map/map_parts.h"
#include "screens/map/stage_icon.h"

namespace scenes::map {
namespace {

// One row is one full swing from side to side. PathAt(place + 10) is therefore PathAt(place)
// raised by 1160 with the same x, and copies join without a kink as long as both constants are
// used for the curve and the offset alike.
constexpr int kButtonsInARow = 10;
constexpr float kRowHeight = 1160;
constexpr float kSwing = 106;
constexpr Vec2 kButtonSize{84, 84};

// Counted out, the depths are -4 for the mist, -3, -2 and -1 for the stones, then 1 for the
// apprentice and 2 for the sparks. Zero is skipped.
enum Depth { kMist = -4, kDecoration, kHalo, kStones, kApprentice = 1, kSparks };

/// The path's point at a place that counts in buttons. It climbs faster at the bends' tips, where it runs
/// upright, so that all buttons are about equally far apart.
Vec2 PathAt(float place) {
    constexpr float kEvening = 0.052f;
    const float even = glm::radians(360 * place / kButtonsInARow);
    // The correction changes the climbing speed by a factor of 1 - 0.104 * cos(2 * even): 0.896
    // where the path crosses the middle, 1.104 at the tips. Place 1 comes out at about (58, 107)
    // instead of (62, 116), while place 2.5 stays exactly at the tip, (106, 290).
    const float angle = even - kEvening * std::sin(2 * even);
    return {kSwing * std::sin(angle), kRowHeight * angle / glm::radians(360.0f)};
}

/// The stretch of the path that leads up to a button. It is the button's own, so it is cloned with it.
void AddApproach(Node button, float place) {
    const Vec2 origin = PathAt(place);
    // Button 0 has no neighbour below it in the row, but PathAt accepts negative places:
    // PathAt(-1) is about (-58, -107), where the last button of a copy below would stand.
    const Vec2 stride = origin - PathAt(place - 1);
    // Children are placed relative to their button, hence the subtraction of origin. The mist lies
    // half a step back and is turned along the stride, about 61 degrees for button 0.
    engine::Sprite& mist = button.AddSprite("Mist", "glow", PathAt(place - 0.5f) - origin, {290, 130});
    mist.transform().SetAngles({0, 0, glm::degrees(std::atan2(stride.y, stride.x))});
    mist.color = palette::kMist.WithAlpha(0.36f);
    mist.depth = kMist;

    // Two stones, both near the middle of the gap, so that neither disappears under a button.
    for (const float back : {0.45f, 0.6f})
        button.AddSprite("Stone", "path_stone", PathAt(place - back) - origin).depth = kStones;
}

void AddDigitsAndStars(Node frame, StageIcon& icon) {
    const Node number = frame.AddGroup("Number", {0, 2});
    number.transform().SetScale(engine::Vec3(0.76f));
    const auto digit = [&](const char* name, float x) -> engine::Sprite& {
        return number.AddSprite(name, "num_0", {x, 0}, {34, 44});
    };
    // The fields count from the right: num1 is the ones and num4 the thousands. The zeros are only
    // there until the real number is set.
    icon.num4 = digit("Thousands", -33);
    icon.num3 = digit("Hundreds", -11);
    icon.num2 = digit("Tens", 11);
    icon.num1 = digit("Ones", 33);

    const auto star = [&](const char* name, Vec2 at, float tilt) -> engine::Sprite& {
        engine::Sprite& sprite = frame.AddSprite(name, "star_0", at, {29, 29});
        sprite.transform().SetAngles({0, 0, tilt});
        return sprite;
    };
    // The stars are numbered from left to right. The middle one, star2, hangs 7 units lower and
    // stays upright while its neighbours lean.
    icon.star1 = star("Star1", {-26, -33}, -16);
    icon.star3 = star("Star3", {26, -33}, 16);
    icon.star2 = star("Star2", {0, -40}, 0);
}

// The index is also the button's place on the path, and the caller appends the icons in the same
// order.
StageIcon& AddStageButton(Node path, int index) {
    const auto place = static_cast<float>(index);
    const Button button(path, fmt::format("Template{}", index), PathAt(place), kButtonSize);
    button.Message();
    AddApproach(button, place);

    auto& icon = button.Add<StageIcon>();
    icon.sprite = button.Face().AddSprite("Frame", "frame_6_1");
    AddDigitsAndStars(icon.sprite->object(), icon);
    icon.lockIcon = button.Face().AddSprite("Lock", "frame_6_lock").object();
    // Despite the similar names, lockIcon is the lock picture and lockObject is the badge in the
    // corner.
    icon.lockObject = button.Face().AddSprite("Cleared", "cleared_badge", {30, 29}).object();
    return icon;
}

/// Scenery in the hollows of the bends, each piece carried by the button at its height.
void AddDecorations(const StageSelectManager& manager) {
    struct Piece {
        size_t button;
        Vec2 at;  ///< Across from the middle of the screen, and up from the button.
    };
    // The last three pieces mirror the first three. Five buttons further on is half a swing, where
    // the path has the opposite x, so the hollow is on the other side.
    constexpr std::array<Piece, 6> kPieces{
        {{1, {-150, 20}}, {2, {-100, 84}}, {4, {-56, 24}}, {6, {150, 20}}, {7, {100, 84}}, {9, {56, 24}}}};

    int number = 0;
    for (const auto& [index, at] : kPieces) {
        // Checked access: an index beyond the buttons already added throws, so this can only run
        // after the row is complete.
        const Node button = manager.stageIcons.at(index)->object();
        // Taking off the button's x makes the piece's x count from the middle of the screen.
        // Button 1 stands at about 58, so a piece at -150 gets an offset of about -208.
        const Vec2 offset = at - Vec2(button.transform().Position().x, 0);
        button.AddSprite("Decoration", fmt::format("map_decor_{}", ++number), offset).depth = kDecoration;
    }
}

// The marker belongs to the path and not to a button, so cloning a button doesn't duplicate it.
Node AddMarker(Node path) {
    const Node marker = path.AddGroup("Marker");
    AddRays(marker, {0, 0}, 190, palette::kGoldLight.WithAlpha(0.8f), kHalo);
    engine::Sprite& halo = marker.AddSprite("Halo", "glow", {0, 0}, {170, 170});
    halo.color = palette::kGold;
    halo.depth = kHalo;
    Node(halo.object()).Breathe(0.22f);

    engine::Sprite& apprentice = marker.AddSprite("Apprentice", "apprentice_marker");
    apprentice.depth = kApprentice;
    apprentice.transform().SetAngles({0, 0, 32});
    // The tween's two ends also set where the apprentice stands: up and to the left of the
    // marker's centre, swaying by 6 units across and 7 up.
    auto& hover = apprentice.object().Add<engine::PositionTween>(engine::Vec3(-64, 30, 0),
                                                                 engine::Vec3(-70, 37, 0), 0.9f);
    hover.ease = engine::Ease::InOutSine;
    hover.style = engine::WidgetTween::Style::PingPong;
    return marker;
}

}  // namespace

void AddPath(Node ui, StageSelectManager& manager) {
    const Node path = ui.AddPanel("Map", kPath);
    manager.dragCamera = path.Add<engine::DragCamera>();
    manager.dragCamera->camera = path.AddGroup("MapCamera").Add<engine::Camera>();
    // The path's panel gets the dragged camera for itself. Panels that aren't given it, such as
    // the buttons and windows, don't scroll along.
    path.object().Get<engine::Panel>()->camera = manager.dragCamera->camera;
    manager.cameraDragCollider = path.AddGroup("DragArea").Add<engine::HitArea>(engine::kDesignScreen);

    manager.copyOffsetY = kRowHeight;
    for (int index = 0; index < kButtonsInARow; ++index)
        manager.stageIcons.emplace_back(AddStageButton(path, index));
    AddDecorations(manager);

    manager.nextStageMarker = AddMarker(path);
    manager.stageSound = path.AddSound("UnlockSound", "unlock");
    manager.stageParticle =
        path.AddParticles("Sparks", {0, 0}, {"twinkle_star", palette::kGoldLight, 0.6f, "burst_ring"},
                          {.count = 28, .lifetime = 1.1f, .speed = 420, .startSize = 34, .endSize = 6});
    manager.stageParticle->depth = kSparks;
}

}  // namespace scenes::map
