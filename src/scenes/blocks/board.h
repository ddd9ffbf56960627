#pragma once

#include "blocks/block_manager.h"
#include "scenes/kit/node.h"

namespace scenes {

inline constexpr int kBoardCells = 9;
inline constexpr float kBoardPitch = 52;

/// The block board, centred on `at`, with its template cell, hint and sounds. Its cells are made when the
/// scene calls `BlockManager::CreateBlocks`.
BlockManager& AddBoard(Node ui, Vec2 at, TimeGauge& clock);

}  // namespace scenes
