/*
 * Builds the grid on the first call and reshuffles it on later ones. The first call makes the
 * rules, clones a cell per position from the template and applies the stage's layout, if there is
 * one; later calls put the same cells back in place and redraw their colours. Cells are handled
 * row by row from the upper left, and the check for ready-made runs depends on that order.
 */
#include <fmt/core.h>

#include "blocks/block_manager.h"
#include "core/world/stage_data.h"
#include "engine/device/random.h"
#include "framework/basic/debug.h"

namespace {

/// A type with fewer pictures than this has no colour of its own.
constexpr int kColoredSprites = 4;
constexpr int kColorDraws = 101;

/// Three characters of a layout that stand for one type, over no plate, one layer and two.
struct Plated {
    std::string_view characters;
    BlockType type;
};

constexpr Plated kPlated[] = {
    {"012", BlockType::Normal},
    {"345", BlockType::Hinder},
    {"def", BlockType::Hinder2},
    {"678", BlockType::Lock},
};

}  // namespace

void BlockManager::CreateBlocks() {
    if (!blockBase) {
        Debug::LogError("blockBaseが指定されていません");
        return;
    }
    if (!blockBase->sprite)
        Debug::LogError("spriteが指定されていません");

    std::string_view layout;
    if (firstCreate) {
        BuildRules();
        if (StageData::stageNumber != -1) {
            // Layouts are read from the odd entries: stage 1 takes entry 1 and stage 3 takes entry
            // 5.
            layout = StageData::data().at(static_cast<size_t>(2 * StageData::stageNumber - 1));
            plateTotal = clearBlockExist = clearBlockAExist = clearBlockBExist = clearBlockCExist = 0;
        }
        // This order has to match At(): on a board 9 wide, index 12 becomes x 3, y 1, and At(3, 1)
        // reads 1 * 9 + 3.
        for (int index = 0; index < blockTotalX * blockTotalY; ++index)
            MakeCell(index % blockTotalX, index / blockTotalX);
    }

    for (size_t index = 0; index < blocks.size(); ++index) {
        Block& block = *blocks[index];
        PlaceCell(block);
        DrawColor(block);
        if (index < layout.size())
            ApplyLayout(block, layout[index]);
    }
    blockBase->object().SetActive(false);
    firstCreate = false;
}

void BlockManager::MakeCell(int x, int y) {
    engine::Object& cell = blockBase->object().Clone();
    cell.name = fmt::format("Block{}_{}", y, x);

    Block& block = *blocks.emplace_back(cell.Get<Block>());
    block.indexX = x;
    block.indexY = y;
    block.SetType(Type::Normal);
}

void BlockManager::PlaceCell(Block& block) const {
    // Rows count downwards while y grows upwards, hence the minus: with a pitch of 10, cell (3, 1)
    // lies at (30, -10) from the template.
    const engine::Vec2 offset =
        engine::Vec2(block.indexX, -block.indexY) * engine::Vec2(blockOffsetX, blockOffsetY);
    block.transform().MoveTo(engine::Vec2(blockBase->transform().Position()) + offset);
    block.transform().SetScale(blockBase->transform().Scale());
    block.releaseFlag = false;
    block.status = Block::Status::Wait;
    block.SetBlockPos({0, 0});
    block.Straighten();
}

void BlockManager::DrawColor(Block& block) const {
    const int sprites = static_cast<int>(block.attribute().spriteNames.size());
    if (sprites < kColoredSprites)
        return;

    // The tries are capped so that the loop ends even if no colour fits; the last one drawn then
    // stays.
    for (int draw = 0; draw < kColorDraws; ++draw) {
        block.ChangeBlockColor(engine::Random().Range(0, std::min(blockColorTotal, sprites)));
        if (blockReleaseCount < 2 || !(EndsRun(block, 1, 0) || EndsRun(block, 0, 1)))
            return;
    }
    Debug::Log("error");
}

bool BlockManager::EndsRun(const Block& block, int stepX, int stepY) const {
    // Only cells to the left or above are compared, as the later ones are still to be drawn. With
    // a run of 5, four equal cells must come before this one, so a cell in column 3 cannot end a
    // row run.
    for (int back = 1; back < blockReleaseCount; ++back) {
        const Block* earlier = Find(block.indexX - back * stepX, block.indexY - back * stepY);
        if (!earlier || earlier->blockColor != block.blockColor)
            return false;
    }
    return true;
}

void BlockManager::ApplyLayout(Block& block, char character) {
    for (const auto& [characters, type] : kPlated) {
        // The position in the string is the number of plate layers: '4' is at position 1 of "345",
        // so it gives a Hinder over one layer.
        if (const size_t layers = characters.find(character); layers != std::string_view::npos) {
            block.SetPlateLife(static_cast<int>(layers));
            // Read back from the block, since a cell without a plate sprite ignores the layers.
            plateTotal += block.plateLife() > 0;
            block.SetType(type);
        }
    }

    if (character >= 'a' && character <= 'c') {
        PutClearBlock(block, character - 'a');
        ++ClearCountOf(character - 'a').total;
    } else if (character == 'g') {
        block.SetType(Type::Wall);
    } else if (character == '*') {
        block.SetType(Type::Hide);
    }
}

void BlockManager::PutClearBlock(Block& block, int color) {
    // SetType picks the picture by blockColor, so the colour has to be set first.
    block.blockColor = color;
    block.SetType(Type::Clear);
    ++ClearCountOf(color).exist;
    ++clearBlockExist;
}
