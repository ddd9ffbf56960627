#pragma once

#include <string>
#include <vector>

#include "play/field/bubble_manager.h"
#include "support/engine_test.h"

/// A field alone in its scene, described in layout characters.
class FieldTest : public support::EngineTest {
protected:
    /// From the roof down. What is left out on the right and below is empty.
    using Rows = std::vector<std::string>;

    /// Where on a bubble the shot touches it.
    enum Side { Left, Right, BelowLeft, BelowRight };

    struct Landing {
        Cell touched;
        Side side = BelowRight;
        Kind shot = Kind::Red;
    };

    static constexpr size_t kColumns = 11;

    /// Starts a new scene with this field, built.
    void Build(const Rows& rows);

    /// Lands a shot without flying it, and plays the turn out.
    void Land(const Landing& landing);

    /// Presses and releases at a point of the screen, in two steps.
    void Release(engine::Vec2 at);
    void Hold(engine::Vec2 at);

    /// A real shot at that point, and its whole turn.
    void Shoot(engine::Vec2 at, Kind shot = Kind::Red);
    void FinishTurn();

    /// The field as it is now. A random cell and a bomb with a count show as their plain kinds.
    Rows Picture() const;

    /// The picture of a bubble's overlay; empty while it has none.
    static std::string OverlayOf(const Bubble& bubble);

    engine::Ref<BubbleManager> field;
    int score = 0;
};
