/*
 * Works out what a landed shot does to the field. checkBubbleStart gathers the group of one
 * colour, marks it to burst, lets the burst act on the bubbles beside it, paints blanks, counts
 * down the timers and runs the support test. Bubbles are only marked here, with a release type
 * that says how they are to go, and AwaitResolution comes last. The searches share checkFlag for
 * visited and sameColorFlag for belonging, so each must leave both cleared for the next.
 */
#include <string_view>
#include <utility>

#include "engine/device/random.h"
#include "play/field/bubble_manager.h"
#include "play/field/field_layers.h"

namespace {

using Release = Bubble::Release;

/// What a treasure opens into.
constexpr std::string_view treasureBubblesChar = "wv~|=s";

// The flag and the type are set together, so a later mark replaces how an earlier one would have
// released the bubble.
void Mark(Bubble& bubble, Release how) {
    bubble.releaseFlag = true;
    bubble.releaseType = how;
}

/// Whether a bubble passes the roof's support on: one that stays, as a chameleon being repainted does.
bool PassesSupportOn(const Bubble& bubble) {
    return bubble.IsShown() && (!bubble.releaseFlag || bubble.releaseType == Release::Colorful);
}

}  // namespace

void BubbleManager::checkBubbleStart(Cell landed, bool bInfection) {
    Bubble& bubble = At(landed);
    // The landed bubble counts itself: with a bubbleReleaseCount of 3, two matching bubbles joined
    // to it are enough.
    countColor = 1;
    breakColor = bubble.bubbleColor;
    bubble.checkFlag = bubble.sameColorFlag = true;
    // An infected shot gathers no group, so the count stays at 1.
    if (!bInfection)
        checkBubble(landed, breakColor);

    releaseBubble();
    // Comes after the group is settled, so that a blank painted in the shot's colour does not join
    // it.
    checkBubbleColorful(landed);
    SetTimeLimitBubbles();
    // Tested again after the timers, as a bomb that ran out has added to countColor and may have
    // left bubbles without support.
    if (countColor >= bubbleReleaseCount)
        CheckCeilingStart();
    // A bubble that stays in the bottom row raises the flag; one that has just burst there does
    // not.
    if (landed.y >= bubbleTotalY - 1 && !bubble.releaseFlag)
        ballUnderMaxFlag = true;
    AwaitResolution();
}

/// Gathers the group of `color` that reaches `from`.
void BubbleManager::checkBubble(Cell from, Kind color) {
    for (const Cell cell : grid.Neighbours(from))
        checkBubbleState(cell, color);
}

void BubbleManager::checkBubbleState(Cell cell, Kind color) {
    Bubble& bubble = At(cell);
    const bool matches = bubble.bubbleColor == color || bubble.bubbleColor == Kind::Wild;
    // The cell is marked as visited before anything else is tested, which ends the recursion with
    // checkBubble. A wild bubble joins and passes the search on, still for the original colour.
    if (std::exchange(bubble.checkFlag, true) || !bubble.IsStanding() || !matches)
        return;
    bubble.sameColorFlag = true;
    ++countColor;
    checkBubble(cell, color);
}

void BubbleManager::releaseBubble() {
    for (const Cell cell : grid.Cells()) {
        Bubble& bubble = At(cell);
        bubble.checkFlag = false;
        // Both flags are cleared in every cell, even when the group is too small to burst, because
        // the support test uses them next.
        if (!std::exchange(bubble.sameColorFlag, false) || countColor < bubbleReleaseCount)
            continue;
        MarkToBurst(bubble);
        checkBreak(cell);
    }
}

void BubbleManager::checkBreak(Cell cell) {
    for (const Cell neighbour : grid.Neighbours(cell))
        checkBubbleBreak(neighbour);
}

/// What a group's burst does to a bubble beside it, once a turn.
void BubbleManager::checkBubbleBreak(Cell cell) {
    Bubble& bubble = At(cell);
    // A stone beside three bursting bubbles is hit once, not three times. The flag is reset at the
    // end of the support test.
    if (!bubble.IsStanding() || std::exchange(bubble.breakCheckFlag, true))
        return;

    const Kind kind = bubble.bubbleColor;
    // A grey stone gives way to any group, a coloured one only to its own colour.
    if (kind == Kind::GreyStone || StoneColor(kind) == breakColor) {
        Mark(bubble, Release::Stone);
        // On its last life a stone stops being an anchor at once, so what hung from it falls this
        // turn. With 2 lives it still holds.
        if (bubble.stoneLife <= 1)
            std::erase(stoneBubbles, &bubble);
    } else if (kind == Kind::Chameleon) {
        Mark(bubble, Release::Colorful);
        EndRandomRole(bubble);
    } else if (kind == Kind::Treasure) {
        playParticle(cell);
        // The new content keeps breakCheckFlag set, so the rest of this group's burst does not set
        // it off as well.
        SetOtherBlock(engine::Random().Pick(treasureBubblesChar), cell);
    } else {
        SetSpechialBubbleFunc(cell);
    }
}

/// Sets off a bomb or a blaster, and tells whether the cell held one.
bool BubbleManager::SetSpechialBubbleFunc(Cell cell) {
    const Kind kind = At(cell).bubbleColor;
    if (kind != Kind::Bomb && kind != Kind::RowBlaster && kind != Kind::ColumnBlaster &&
        kind != Kind::ColorBlaster)
        return false;

    // Marked before the blast spreads, or two bombs side by side would set each other off without
    // end.
    MarkToBurst(At(cell));
    if (kind == Kind::Bomb)
        checkBomb(cell);
    else if (kind == Kind::RowBlaster)
        checkWidthBreak(cell.y);
    else if (kind == Kind::ColumnBlaster)
        checkHeightBreak(cell.x);
    else
        checkSameColorBreak(breakColor);
    return true;
}

void BubbleManager::checkBomb(Cell cell) {
    for (const Cell neighbour : grid.Neighbours(cell))
        checkBombBreak(neighbour);
}

void BubbleManager::checkWidthBreak(int y) {
    for (int x = 0; x < bubbleTotalX; ++x)
        checkBombBreak({x, y});
}

void BubbleManager::checkHeightBreak(int x) {
    for (int y = 0; y < bubbleTotalY; ++y)
        checkBombBreak({x, y});
}

void BubbleManager::checkSameColorBreak(Kind color) {
    for (const engine::Ref<Bubble>& bubble : bubbles) {
        // Takes bubbles of exactly this colour anywhere in the field; wild ones are left.
        if (bubble->IsStanding() && bubble->bubbleColor == color)
            MarkToBurst(*bubble);
    }
}

/// A blast sets off what can go off and bursts anything else. It does nothing to that bubble's neighbours.
void BubbleManager::checkBombBreak(Cell cell) {
    if (At(cell).IsStanding() && !SetSpechialBubbleFunc(cell))
        MarkToBurst(At(cell));
}

void BubbleManager::MarkToBurst(Bubble& bubble) {
    Mark(bubble, Release::Normal);
    // Leaves the layers that the aiming cast looks for, so the guide passes through it.
    bubble.object().layer = FieldLayers::falling;
    std::erase(stoneBubbles, &bubble);
}

/// Paints the blanks beside the landed bubble.
void BubbleManager::checkBubbleColorful(Cell landed) {
    for (const Cell cell : grid.Neighbours(landed))
        checkBubbleColorfulState(cell);
}

void BubbleManager::checkBubbleColorfulState(Cell cell) {
    Bubble& blank = At(cell);
    if (!blank.IsShown() || blank.bubbleColor != Kind::Blank)
        return;
    // A random blank draws its own colour, and any other takes that of the shot.
    blank.ChangeBubbleColor(blank.randomFlag ? GetRandomBubbles() : breakColor);
    EndRandomRole(blank);
    playParticle(cell);
}

void BubbleManager::CheckCeilingStart() {
    checkCeilingAll();
    SendAll(collectFinishCallMethodList);
}

/// The support test: whatever neither the roof nor a stone holds is marked to fall.
void BubbleManager::checkCeilingAll() {
    // From here sameColorFlag means held. The whole top row is held by the roof, and the search
    // then spreads down from those cells that pass support on.
    for (int x = 0; x < bubbleTotalX; ++x)
        At({x, 0}).checkFlag = At({x, 0}).sameColorFlag = true;
    for (int x = 0; x < bubbleTotalX; ++x) {
        if (PassesSupportOn(At({x, 0})))
            checkCeiling({x, 0});
    }
    // Stones are anchors wherever they stand. One that was hit but has lives left is marked for
    // release and would fail PassesSupportOn, so the search starts from it directly.
    for (const engine::Ref<Bubble>& stone : stoneBubbles) {
        stone->checkFlag = stone->sameColorFlag = true;
        if (stone->IsShown())
            checkCeiling(stone->cell());
    }
    releaseBubbleCeiling();
}

void BubbleManager::checkCeiling(Cell from) {
    for (const Cell cell : grid.Neighbours(from))
        checkCeilingState(cell);
}

void BubbleManager::checkCeilingState(Cell cell) {
    Bubble& bubble = At(cell);
    // A bubble about to burst is visited but not held, so it breaks the chain to whatever hangs
    // below it.
    if (std::exchange(bubble.checkFlag, true) || !PassesSupportOn(bubble))
        return;
    bubble.sameColorFlag = true;
    checkCeiling(cell);
}

void BubbleManager::releaseBubbleCeiling() {
    for (const engine::Ref<Bubble>& bubble : bubbles) {
        if (bubble->IsShown() && !bubble->sameColorFlag) {
            // Bubbles already marked to burst or crack keep that mark and do not fall. A chameleon
            // without support is both repainted and dropped.
            if (!bubble->releaseFlag)
                Mark(*bubble, Release::Fall);
            else if (bubble->releaseType == Release::Colorful)
                Mark(*bubble, Release::ColorfulFall);
            bubble->object().layer = FieldLayers::falling;
        }
        // Resets the marks of every bubble, held or not, so that the next turn starts clean.
        bubble->sameColorFlag = bubble->checkFlag = bubble->breakCheckFlag = false;
    }
}
