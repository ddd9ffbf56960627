/*
 * Builds the playing field under one node, with BubbleManager on its root. AddField sets the rules
 * first, because the walls, the scenery and the launcher take their places from them. The other
 * helpers add objects and store references in the manager's fields: a template bubble, the
 * launcher, particles, sounds and the notice for the last five bubbles. The swap button and the
 * notice's finished fade come back to the root as calls by method name.
 */
#include "scenes/stage/field.h"

#include "core/dialog/touch_message.h"
#include "engine/tween/widget_tween.h"
#include "engine/widgets/hit_area.h"
#include "play/field/field_layers.h"

namespace scenes {
namespace {

using engine::ParticleMaterial;

// Higher depths are drawn in front: scenery, then the launcher, then bubbles, then effects.
constexpr int kSceneryDepth = 1;
constexpr int kLauncherDepth = 2;
constexpr int kBubbleDepth = 4;
constexpr int kEffectDepth = 22;  // Also over the tutorial's dimming.

void SetRules(BubbleManager& field) {
    field.bubbleTotalX = 11;
    field.bubbleTotalY = 13;
    // The spacing of a hexagonal grid: 41.74 x √3/2 is about 36.15, so with rows shifted by half a
    // bubble, neighbours in the next row are as far away as those in the same row. Change both
    // values together.
    field.bubbleOffsetX = 41.74f;
    field.bubbleOffsetY = 36.15f;
    field.bubbleReleaseCount = 3;
    field.nextBubblePos = {0, -250};
    field.nextNextBubblePos = {-80, -285};
    field.nextBubbleRadius = 20;
    field.bubbleSpeed = 1200;
    field.unforgiveAngle = 0.05f;
}

/// The guide reaches the roof in the first stages, and shortens as the player learns.
void SetGuide(BubbleManager& field) {
    field.rayBubbleTotal = 22;
    field.rayBubbleStageAndReduce = {31, 17, 101, 14, 301, 12};
    field.rayBubbleTotalDifficult = 10;
    field.rayBubbleTotalWednesday = 14;
    field.rayBubblerayBubbleTotalReflection = 48;
    field.rayBubbleOffset = 25;
    field.rayBubbleScaleMin = 0.22f;
    field.rayBubbleScaleMax_Min = 0.16f;
    field.shootBubbleRadiusCollision = 14;
}

/// The faces of the walls and the roof stand on the lines where the shot's centre turns and stops, so that
/// the guide's casts and the flight agree.
void AddWalls(Node root, const BubbleManager& field) {
    constexpr float kSize = 2000;
    const auto add = [root](const char* name, Vec2 face, Vec2 outwards) {
        const Node wall = root.AddGroup(name, face);
        wall.object().layer = FieldLayers::wall;
        // The box is shifted by half its size, so its inner face lies on the node. For the left
        // wall the shift is (-1000, 0), and the box covers the 2000 units to the left of the wall
        // line.
        wall.Add<engine::BoxCollider>(Vec2(kSize), outwards * kSize / 2.0f);
    };
    add("LeftWall", {-field.WallLine(), 0}, {-1, 0});
    add("RightWall", {field.WallLine(), 0}, {1, 0});
    add("Roof", {0, field.RoofLine()}, {0, 1});
}

void AddTemplateBubble(Node root, BubbleManager& field) {
    const Node node = root.AddGroup("BubbleBase", {-219.13f, 269.13f});
    auto& bubble = node.Add<Bubble>();
    bubble.bubbleManager = field;
    bubble.collider = node.Add<engine::CircleCollider>(20.0f);
    bubble.sprite = node.AddSprite("Sprite", spriteNames.front());
    bubble.diamondSprite = node.AddSprite("Overlay", "mage_manual");
    bubble.sprite->depth = bubble.diamondSprite->depth = kBubbleDepth;
    field.bubbleBase = bubble;
}

void AddScenery(Node root, const BubbleManager& field) {
    // Rows count from 0, so of 13 rows this is index 11, the last but one. The limit line lies
    // 41.74 / 2 + 3 = 23.87 below its centre, just under the bubbles of that row.
    const float lastSafeRow = field.PositionOf({0, field.bubbleTotalY - 2}).y;
    root.AddSprite("Limit", "field_limit", {0, lastSafeRow - field.bubbleOffsetX / 2 - 3}).depth =
        kSceneryDepth;
    root.AddSprite("Beam", "field_roof", {0, 352}).depth = kSceneryDepth;
    root.AddSprite("Floor", "field_floor", {0, -352}).depth = kSceneryDepth;

    auto& apprentice = root.AddSprite("Apprentice", "apprentice", {140, -334});
    // With the pivot at the bottom, y is where the feet stand, and they stay there while the
    // figure breathes.
    apprentice.pivot = engine::Pivot::Bottom;
    apprentice.depth = kSceneryDepth;
    Node(apprentice.object()).Breathe(0.025f, 1.1f);
}

void AddLauncher(Node root, BubbleManager& field) {
    const Node launcher = root.AddGroup("Launcher");
    auto& archery = launcher.Add<Archery>();
    archery.bubbleManager = field;
    // The bow and the stock are placed from the slots in SetRules, so they move along if those
    // change.
    archery.sprite = launcher.AddGroup("Bow", field.nextBubblePos).AddSprite("Sprite", "archery1");
    archery.stockSprite = launcher.AddSprite("Stock", "stock1", field.nextNextBubblePos);
    archery.sprite->depth = archery.stockSprite->depth = kLauncherDepth;
    field.archery = archery;

    // All of it lies below the shot's slot, where a release does not fire.
    const Node swap = launcher.AddGroup("Swap", field.nextNextBubblePos);
    // Centred at (-92, -293), the area reaches up to -293 + 42 = -251, one unit below the slot at
    // y = -250. A taller area or a higher centre would cross that line.
    swap.Add<engine::HitArea>(Vec2(104, 84)).centre = {-12, -8};
    swap.Add<TouchMessage>().sendObjects = {{root, "SwapNextBubble"}};
    swap.AddSprite("Icon", "icon_swap", {-40, 18}).depth = kLauncherDepth;
}

ParticleMaterial MaterialOf(Kind kind) {
    // Read through IndexOf, so the order must match that of the colours; at() throws for an index
    // past the fifth.
    constexpr std::array kTints{palette::kRed, palette::kBlue, palette::kGreen, palette::kYellow,
                                palette::kPurple};
    if (IsColor(kind))
        return {"twinkle_star", kTints.at(IndexOf(kind)), 0.8f, "burst_ring"};
    // StoneColor gives no value for kinds that are not coloured stones, and those go on to the
    // tests below.
    if (const std::optional<Kind> color = StoneColor(kind))
        return {"pebble", kTints.at(IndexOf(*color)), 0.5f};
    if (kind == Kind::Block || kind == Kind::GreyStone)
        return {"pebble", palette::kMist};
    if (kind == Kind::Danger || kind == Kind::DoomCounter)
        return {"shard", palette::kRed};
    // The range tests rest on the order of Kind: a kind inserted between Chameleon and Blank, or
    // between Bomb and ColorBlaster, takes on that group's material unless an earlier test claims
    // it.
    if (kind >= Kind::Chameleon && kind <= Kind::Blank)
        return {"droplet", engine::kWhite};
    if ((kind >= Kind::Bomb && kind <= Kind::ColorBlaster) || kind == Kind::Treasure)
        return {"spark", palette::kGold, 0.7f, "burst_ring"};
    return {"shard", palette::kVioletLight};
}

void AddEffects(Node root, BubbleManager& field) {
    // One entry per kind, in numeric order, so a kind's value is its index in particleMaterials.
    for (size_t kind = 0; kind < kKindCount; ++kind)
        field.particleMaterials.push_back(MaterialOf(static_cast<Kind>(kind)));
    field.starBubbleParticleMaterial = {"spark", palette::kGold, 0.7f, "burst_ring"};
    field.particleBase = root.AddGroup("Particles")
                             .AddParticles("ParticleBase", {0, 0}, field.starBubbleParticleMaterial,
                                           {.count = 9,
                                            .lifetime = 0.65f,
                                            .area = {14, 14},
                                            .speed = 340,
                                            .drag = 5,
                                            .gravity = 160,
                                            .startSize = 22,
                                            .endSize = 6,
                                            .spin = 260});
    field.particleBase->depth = kEffectDepth;

    const Node sounds = root.AddGroup("Sounds");
    field.fallFinishSound = sounds.AddSound("Drop", "drop");
    field.crashSound = sounds.AddSound("Burst", "burst");
    field.shootSound = sounds.AddSound("Shoot", "shoot");
    field.bounceSound = sounds.AddSound("Bounce", "bounce");
    field.landSound = sounds.AddSound("Land", "land");
    field.swapSound = sounds.AddSound("Swap", "swap");
}

void AddFiveLeftNotice(Node root, BubbleManager& field) {
    const Node notice = root.AddPanel("Bubble5Left", 1).Hidden();
    notice.transform().MoveTo({0, -110});
    notice.AddSprite("Ribbon", "window_title", {0, -4}, {380, 0});
    notice.AddLabel("Text", Phrase{"のこり5発！", "5 bubbles left!"}, {0, 0},
                    Cream(28, palette::kVioletDark).Within(280));
    notice.Add<engine::ScaleTween>(engine::Vec3(0.3f), engine::Vec3(1), 0.35f).ease = engine::Ease::OutBack;
    auto& fade = notice.Add<engine::AlphaTween>(1.0f, 0.0f, 0.4f);
    // The notice grows for 0.35 seconds, stands until 1.2 and then fades for 0.4, so
    // FinishBubble5Left is called 1.6 seconds after the tweens start.
    fade.delay = 1.2f;
    fade.onFinished = {root, "FinishBubble5Left"};
    field.Bubble5Left = notice;
}

}  // namespace

BubbleManager& AddField(Node ui) {
    const Node root = ui.AddGroup("Field");
    auto& field = root.Add<BubbleManager>();
    SetRules(field);
    SetGuide(field);
    AddWalls(root, field);
    AddTemplateBubble(root.AddGroup("Bubbles"), field);
    AddScenery(root, field);
    AddLauncher(root, field);
    AddEffects(root, field);
    AddFiveLeftNotice(root, field);
    return field;
}

}  // namespace scenes
