/*
 * Assembles the block board from a frame, a clipped panel, one template cell and a hint mark, and
 * stores references to them in the BlockManager together with the sizes, sounds and materials. The
 * effects are built stopped and the hint is built inactive, so both wait for the play to call on
 * them.
 */
#include "scenes/blocks/board.h"

#include "blocks/block_creator.h"
#include "engine/widgets/panel.h"

namespace scenes {
namespace {

constexpr float kSide = kBoardPitch * kBoardCells;
constexpr int kAddTimeOneIn = 120;

/// From the bottom up. A block passes over its neighbours' tiles, and a burst over every block.
enum Depth { kTile = 1, kPlate, kBlock, kMarker, kHint, kSparks };

engine::Sprite& AddPicture(Node parent, std::string name, std::string_view sprite, Depth depth) {
    auto& picture =
        parent.AddGroup(std::move(name)).Add<engine::Sprite>(sprite, engine::Atlas::Named("blocks"));
    picture.depth = depth;
    return picture;
}

engine::Particles& AddEffect(Node parent, std::string name, Depth depth,
                             const engine::ParticleMotion& motion) {
    engine::Particles& effect = parent.AddParticles(std::move(name), {0, 0}, {"spark"}, motion);
    effect.depth = depth;
    effect.Stop();
    return effect;
}

Block& AddTemplate(Node cells, BlockManager& board) {
    // The distance from the board's centre to the middle of a corner cell: (468 - 52) / 2 is 208.
    // The template stands at the top left, (-208, 208), and eight steps of 52 to the right end at
    // 208.
    constexpr float kCorner = (kSide - kBoardPitch) / 2;
    const Node cell = cells.AddGroup("BlockBase", {-kCorner, kCorner});

    auto& block = cell.Add<Block>();
    block.blockManager = board;
    block.background = AddPicture(cell, "Background", "cell", kTile).object();
    block.plateSprite = AddPicture(cell, "Plate", "plate", kPlate);
    // The list of names must have an entry by now, because front() on an empty one is undefined.
    block.sprite = AddPicture(cell, "Sprite", board.spriteNames.front(), kBlock);
    block.hideSprite = AddPicture(cell, "Marker", "", kMarker);
    // The glow hangs on the block's picture and moves with it, while the burst and the debris hang
    // on the cell and stay in its place.
    block.bonusParticle =
        AddEffect(block.sprite->object(), "Glow", kSparks,
                  {.count = 6, .loops = true, .area = {36, 36}, .speed = 40, .startSize = 18});
    block.particle = AddEffect(cell, "Burst", kSparks,
                               {.count = 8, .area = {16, 16}, .speed = 220, .gravity = 200, .startSize = 24});
    block.plateExplosion = AddEffect(
        cell, "Debris", kSparks, {.count = 8, .area = {40, 40}, .drag = 1, .gravity = 600, .endSize = 10});
    return block;
}

void SetMaterials(BlockManager& board) {
    // The order gives each colour its index, from red at 0 to purple at 4. The entries are
    // appended, so a second call for the same board would leave ten.
    for (engine::Color tint :
         {palette::kRed, palette::kBlue, palette::kGreen, palette::kYellow, palette::kPurple})
        board.particleMaterials.push_back({"twinkle_star", tint, 0.8f, "burst_ring"});
    board.sameColorReleaseParticeMaterial = {"spark", palette::kGold, 0.7f, "burst_ring"};
    board.plateExplosionMaterial = {"shard", engine::kWhite};
    board.hinderExplosionMaterial = {"pebble", palette::kMist};
    board.hinder2ExplosionMaterial = {"pebble", palette::kPurple, 0.4f};
    board.lockExplosionMaterial = {"shard", palette::kGold, 0.3f};
}

}  // namespace

BlockManager& AddBoard(Node ui, Vec2 at, TimeGauge& clock) {
    const Node root = ui.AddGroup("Board", at);
    auto& board = root.Add<BlockManager>();
    board.blockTotalX = board.blockTotalY = kBoardCells;
    board.blockOffsetX = board.blockOffsetY = kBoardPitch;
    board.blockReleaseCount = 3;
    board.addTimeBlockProbability = kAddTimeOneIn;
    board.timeGauge = clock;
    // An object named "Camera" must exist before the board is built, because the result of the
    // search is used at once.
    board.eyeCamera = engine::Object::Find("Camera")->Get<engine::Camera>();
    board.fallFinishSound = root.AddSound("LandSound", "block_land");
    board.releaseSound = root.AddSound("BurstSound", "block_burst");
    SetMaterials(board);

    AddPicture(root, "Frame", "board_frame", kTile).size = {kSide + 12, kSide + 20};

    // New blocks come out from behind the frame's upper edge; a clear block may fly out at the side.
    const Node cells = root.AddPanel("Cells", 1);
    // The rectangle runs from -468 to 468 across, and from -468 up to 238. The cells end at 234
    // and the frame at 244, so the cut falls within the frame's border.
    cells.object().Get<engine::Panel>()->clip = engine::Rect{-kSide, -kSide, 2 * kSide, 1.5f * kSide + 4};
    cells.Add<BlockCreator>();
    board.blockBase = AddTemplate(cells, board);
    board.hintMark = AddPicture(cells, "Hint", "hint", kHint);
    board.hintMark->object().SetActive(false);
    return board;
}

}  // namespace scenes
