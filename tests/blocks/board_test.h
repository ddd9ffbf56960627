#pragma once

#include <string>
#include <vector>

#include "blocks/block_manager.h"
#include "support/debug_log.h"
#include "support/engine_test.h"

/// A block board alone in its scene, played by touches and drawn as text:
///
///     r  a red block       -  row blaster      B  bomb          H  hinder         C  clear block
///     .  any other colour  |  column blaster   @  colour bomb   D  double hinder  #  wall
///     T  add-time block    +  blasts both      L  lock          _  hole           ?  hidden cell
///
/// Whatever has a colour is red, except the dots, which never line up. The types that go off by themselves
/// are `h` and `v` (the blasters), `c` (both), `b` (bomb) and `a` (colour bomb).
class BoardTest : public support::EngineTest {
protected:
    using Rows = std::vector<std::string>;
    using Place = glm::ivec2;  ///< Column, and row from the top.

    struct Move {
        Place from;
        Place to;
    };

    /// Starts a new scene with a board whose cells are not made yet.
    void AddBoard();
    void Build(const Rows& rows);
    /// Makes the cells as a stage with this layout has them.
    void CreateFromLayout(const std::string& layout);

    void Tap(Place place);
    void Drag(Move move);

    /// Steps until the condition holds, and fails if it never does.
    void StepUntil(const std::function<bool()>& holds);
    void StepUntilBurst();
    void FinishBurst();
    void Settle();

    Block& At(Place place) const { return board->At(place.x, place.y); }

    Rows Picture() const;
    /// The same without colours, which new blocks get by chance: every normal block is a dot.
    Rows Types() const;
    /// The release under way: `x` bursts, a dot is left alone, and any other cell is turning into that type.
    Rows Bursts() const;

    support::DebugLog log;
    engine::Ref<BlockManager> board;

private:
    void Touch(engine::Touch::Phase phase, Place place);
    Rows Draw(const std::function<char(const Block&)>& symbolOf) const;
};
