/*
 * Builds the block game's screen and wires it up. The mode manager is made first, because the
 * parts of the HUD fill in its references as they are added. The clock comes before the board,
 * which keeps a reference to it. During play, a successful swap on the board is passed to the mode
 * manager as "Swapped".
 */
#include "blocks/block_mode_manager.h"
#include "engine/tween/widget_tween.h"
#include "scenes/blocks/board.h"
#include "scenes/kit/entrance.h"
#include "scenes/scenes.h"
#include "scenes/stage/play_windows.h"

namespace scenes {
namespace {

constexpr Vec2 kBoardAt{0, -20};
// The board's centre is at -20 and its frame is 488 high, so the frame ends at -264. The
// invitation card, 84 high around -329, begins below that at -287.
constexpr float kBelowBoard = -326;

void AddInvitation(Node hud, BlockModeManager& mode) {
    const Node card = hud.AddGroup("Invitation", {0, kBelowBoard});
    card.AddSprite("Card", "row_highlight", {0, -3}, {440, 84});
    card.AddLabel(
        "Text",
        Phrase{.jp = "となりと入れかえて、3つならべよう！", .en = "Swap neighbours to line up three!"},
        {0, 0}, Ink(25).Within(400));
    mode.invitation = card;
}

void AddCombo(Node hud, BlockModeManager& mode) {
    mode.comboLabel = hud.AddLabel("Combo", "", {0, kBelowBoard},
                                   Cream(52, palette::kGoldDeep).Colored(palette::kGoldLight));
    const Node combo = Node(mode.comboLabel->object()).Hidden();
    combo.Add<engine::ScaleTween>(engine::Vec3(0.4f), engine::Vec3(1), 0.3f).ease = engine::Ease::OutBack;
    // The fade follows the cube of the time: after half of the 1.6 seconds, the text still has
    // 0.875 of its opacity.
    combo.Add<engine::AlphaTween>(1.0f, 0.0f, 1.6f).ease = engine::Ease::InCubic;
    combo.Add<Entrance>();
}

}  // namespace

void BuildBlocks() {
    const Node ui = Node::Screen();
    ui.AddSprite("Background", "bg_3");
    auto& mode = ui.AddGroup("BlockModeManager").Add<BlockModeManager>();

    const Node hud = ui.AddPanel("Hud", kHudOrder);
    TimeGauge& clock = AddClock(hud, {0, 266}, 440);
    clock.speed = 1;
    AddScore(hud, mode, {0, 366}, 200);
    mode.goalLabel = AddReadout(hud, "Goal", {.jp = "のこり", .en = "LEFT"}, {176, 366}, 100);
    mode.goal = mode.goalLabel->object().Parent();
    AddInvitation(hud, mode);
    AddCombo(hud, mode);

    mode.blockManager = AddBoard(ui, kBoardAt, clock);
    mode.blockManager->swapSuccessCallMethodList.push_back({mode.object(), "Swapped"});
    mode.swapSound = ui.AddSound("SwapSound", "swap");

    // Both windows get the same exits. A retry is a scene load as well, so no state of the play is
    // reset here.
    for (const Exits& exits :
         {AddPauseMenu(ui, hud, mode, "back"), AddResultWindow(ui, mode, "back", false)}) {
        exits.retry.Loads("Blocks");
        exits.back.Loads("Title");
    }
}

}  // namespace scenes
