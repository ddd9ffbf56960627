#include <algorithm>

#include "core/sound.h"
#include "play/field/bubble_manager.h"

namespace {

/// The roof acts as a row above the first, shifted as an odd one is.
constexpr int kRoofRow = -1;

}  // namespace

void BubbleManager::ReachRoof() {
    PlayUnlessMuted(*landSound);
    if (starBubbleFlag)
        return Break(nullptr);
    const Arrival arrival = ArrivalAtRoof(nextBubble->Position().x);
    correctBubble(arrival.touched, arrival.isSameLine, arrival.isRight);
}

BubbleManager::Arrival BubbleManager::ArrivalAtRoof(float x) const {
    const float fromFirst = x - PositionOf({0, kRoofRow}).x;
    const int column = std::clamp(static_cast<int>(fromFirst / bubbleOffsetX), 0, bubbleTotalX - 1);
    return {{column, kRoofRow}, false, fromFirst > bubbleOffsetX * static_cast<float>(column)};
}

void BubbleManager::ReachBubble(Bubble& touched) {
    PlayUnlessMuted(*landSound);
    if (starBubbleFlag)
        return Break(&touched);
    if (touched.bubbleColor != Kind::Shell)
        return correctBubble(touched.cell(), touched.isSameLine, touched.isRight);

    Fill(touched, nextBubble->bubbleColor);
    playParticle(touched);
    EndRandomRole(touched);
    checkBubbleStart(touched.cell(), false);
}

// A break bubble takes the one bubble that it touches and does not land, so no count goes down.
void BubbleManager::Break(Bubble* touched) {
    starBubbleFlag = false;
    if (touched) {
        MarkToBurst(*touched);
        CheckCeilingStart();
    }
    AwaitResolution();
    playParticleNextBubble();
}

void BubbleManager::correctBubble(Cell touched, bool bSameLine, bool bRight) {
    const bool bInfection = grid.Contains(touched) && At(touched).bubbleColor == Kind::Infector;
    const bool bGrowth = grid.Contains(touched) && At(touched).bubbleColor == Kind::Sprouter;
    if (grid.Contains(touched))
        Provoke(touched);

    const Cell cell = LandingCell(touched, bSameLine, bRight);
    if (!grid.Contains(cell)) {
        ballUnderMaxFlag = true;
        return AwaitResolution();
    }
    Place(cell, bInfection ? Kind::Infector : nextBubble->bubbleColor);
    if (bGrowth)
        checkGrowthBubble(touched, bSameLine, bRight);
    checkBubbleStart(cell, bInfection);
}

/// What a bubble does as soon as it is touched, before the shot has found its cell.
void BubbleManager::Provoke(Cell touched) {
    const Kind kind = At(touched).bubbleColor;
    if (kind == Kind::Danger) {
        ballUnderMaxFlag = true;
        playParticle(touched);
    } else if (kind == Kind::RowFiller) {
        checkWidthCreate(touched.y);
    } else if (kind == Kind::ColumnFiller) {
        checkHeightCreate({touched.x, touched.y - 1});
    }
}

Cell BubbleManager::LandingCell(Cell touched, bool bSameLine, bool bRight) const {
    const Cell beside = HexGrid::Beside(touched, bRight);
    if (bSameLine && grid.Contains(beside) && !At(beside).IsShown())
        return beside;

    const auto withinWalls = [this](Cell cell) {
        return Cell{std::clamp(cell.x, 0, bubbleTotalX - 1), cell.y};
    };
    const Cell below = withinWalls(HexGrid::Below(touched, bRight));
    return grid.Contains(below) && At(below).IsShown() ? withinWalls(HexGrid::Beside(below, !bRight)) : below;
}

void BubbleManager::Place(Cell cell, Kind kind) {
    Vacate(At(cell));
    Fill(At(cell), kind);
    DoubleOf(cell).SetShown(false);
    DoubleOf(cell).Rest();
}

void BubbleManager::FillIfEmpty(Cell cell) {
    if (At(cell).IsShown())
        return;
    SetBaseBubble(cell);
    playParticle(cell);
}

void BubbleManager::checkWidthCreate(int y) {
    for (int x = 0; x < bubbleTotalX; ++x)
        FillIfEmpty({x, y});
}

void BubbleManager::checkHeightCreate(Cell from) {
    for (int y = from.y; y >= 0; --y)
        FillIfEmpty({from.x, y});
}

// The sprouts come in the two cells that touch both the sprouter and the side that the shot came from.
void BubbleManager::checkGrowthBubble(Cell sprouter, bool bSameLine, bool bRight) {
    GrowthBubble(bSameLine ? HexGrid::Above(sprouter, bRight) : HexGrid::Beside(sprouter, bRight));
    GrowthBubble(HexGrid::Below(sprouter, bSameLine ? bRight : !bRight));
}

void BubbleManager::GrowthBubble(Cell cell) {
    if (!grid.Contains(cell) || At(cell).IsShown())
        return;
    Place(cell, GetRandomBubbles());
    At(cell).checkFlag = true;  // So that it does not join the group of the shot that made it.
}
