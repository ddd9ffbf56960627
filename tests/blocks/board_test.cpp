/*
 * Builds a board from rows of text, plays it through queued touches and draws its state back as
 * text. `AddBoard` sets up the scene, and `Build` or `CreateFromLayout` then makes the cells. Time
 * passes only through `Step`, so the waiting helpers step until the board reaches a state.
 */
#include "blocks/board_test.h"

#include "core/world/stage_data.h"
#include "scenes/blocks/board.h"
#include "scenes/stage/play_windows.h"

namespace {

using Phase = engine::Touch::Phase;

/// In the order of `BlockType`.
constexpr std::string_view kSymbols = ".@aBb-|hv+cTCHD_L?#";
// Catches a symbol too many or too few, but not two in the wrong order.
static_assert(kSymbols.size() == static_cast<size_t>(BlockType::Total));

char SymbolOf(BlockType type) {
    return kSymbols[static_cast<size_t>(type)];
}

}  // namespace

// Chance and time are kept out: the clock stands still and refills bring no add-time blocks. The
// stage number is static, so it is set again for each board.
void BoardTest::AddBoard() {
    engine::World::Current().ClearScene();
    engine::World::Current().Build([this] {
        engine::Object::Create("Camera").Add<engine::Camera>();
        const scenes::Node ui = scenes::Node::Screen();
        board = scenes::AddBoard(ui, {0, 0}, scenes::AddClock(ui, {0, 300}, 400));
    });
    board->timeGauge->stop = true;
    board->addTimeBlockProbability = 0;
    StageData::stageNumber = -1;
}

void BoardTest::Build(const Rows& rows) {
    AddBoard();
    board->blockTotalX = static_cast<int>(rows.front().size());
    board->blockTotalY = static_cast<int>(rows.size());
    board->CreateBlocks();

    for (const engine::Ref<Block>& block : board->blocks) {
        const char symbol = rows[block->indexY][block->indexX];
        // Neighbouring dots differ by 1 across and by 2 down, modulo 4: (0, 0) gets 1, (1, 0) gets
        // 2 and (0, 1) gets 3. Colour 0, red, is left for everything else.
        block->blockColor = symbol == '.' ? 1 + (block->indexX + 2 * block->indexY) % 4 : 0;
        // `r` has no place in `kSymbols`, so it must be caught before the lookup.
        block->SetType(symbol == 'r' ? BlockType::Normal : static_cast<BlockType>(kSymbols.find(symbol)));
        if (symbol == 'C') {
            ++board->clearBlockATotal;
            ++board->clearBlockAExist;
            ++board->clearBlockExist;
        }
    }
}

void BoardTest::CreateFromLayout(const std::string& layout) {
    StageDataExtra::Replace(StageDataExtra{1, {"30", layout}, 0, {}});
    StageData::stageNumber = 1;
    board->CreateBlocks();
    StageData::stageNumber = -1;
}

void BoardTest::Touch(Phase phase, Place place) {
    const engine::Vec2 at = board->eyeCamera->CurrentView().ToScreen(At(place).transform().WorldPosition());
    engine::Input::Queue(engine::Touch{phase, at});
    Step();
}

void BoardTest::Tap(Place place) {
    Touch(Phase::Began, place);
    Touch(Phase::Ended, place);
}

void BoardTest::Drag(Move move) {
    Touch(Phase::Began, move.from);
    Touch(Phase::Moved, move.to);
    Touch(Phase::Ended, move.to);
}

// Takes no step if the condition holds already. Gives up after 120 seconds of game time; the
// assertion leaves only this function, and the caller goes on.
void BoardTest::StepUntil(const std::function<bool()>& holds) {
    for (int step = 0; !holds(); ++step) {
        ASSERT_LT(step, 120 * engine::Time::kStepsPerSecond) << testing::PrintToString(Picture());
        Step();
    }
}

void BoardTest::StepUntilBurst() {
    StepUntil([this] { return board->releaseFlag; });
}

// Waits for the flag to rise before waiting for it to fall, or it would return before the burst
// began.
void BoardTest::FinishBurst() {
    StepUntilBurst();
    StepUntil([this] { return !board->releaseFlag; });
}

void BoardTest::Settle() {
    // This lets the board act on its new state first, since `StepUntil` would return at once on a
    // board that is still calm.
    Step();
    StepUntil([this] { return board->IsCalm(); });
}

// Appends each symbol to its row, so it relies on `blocks` holding every row from left to right.
BoardTest::Rows BoardTest::Draw(const std::function<char(const Block&)>& symbolOf) const {
    Rows rows(static_cast<size_t>(board->blockTotalY));
    for (const engine::Ref<Block>& block : board->blocks)
        rows[block->indexY] += symbolOf(*block);
    return rows;
}

BoardTest::Rows BoardTest::Picture() const {
    return Draw([](const Block& block) {
        return block.type == BlockType::Normal && block.blockColor == 0 ? 'r' : SymbolOf(block.type);
    });
}

BoardTest::Rows BoardTest::Types() const {
    return Draw([](const Block& block) { return SymbolOf(block.type); });
}

// Looks at what a cell is to become, not at what it is, so a wall that stays also shows as a dot.
BoardTest::Rows BoardTest::Bursts() const {
    return Draw([](const Block& block) {
        return block.releaseFlag && block.changeType == BlockType::Normal ? 'x' : SymbolOf(block.changeType);
    });
}
