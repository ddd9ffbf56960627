/*
 * Plays thousands of seeded random shots into random fields and checks rules that must hold
 * whatever the field contains. A turn aims first and notes the marked bubble, the cell promised
 * for the shot and the bubbles in the way, because the landing changes all of them. It then
 * follows the flight step by step, compares the landing with the promise, finishes the turn and
 * checks that nothing hangs loose and that the collectibles are counted right. The field is
 * carried from shot to shot, so states that only longer play produces are reached as well.
 */
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <glm/geometric.hpp>
#include <numbers>

#include "engine/device/random.h"
#include "play/field/field_test.h"

namespace {

using engine::Vec2;

/// Shots at random angles into random fields of every kind. `PLINKETT_SOAK_SHOTS` sets how many.
class Soak : public FieldTest {
protected:
    static int ShotsWanted() {
        // Without the variable 3000 shots are played. A text that does not begin with a number
        // counts as 0 in atoi, and then no shot is played.
        const char* shots = std::getenv("PLINKETT_SOAK_SHOTS");
        return shots ? std::atoi(shots) : 3000;
    }

    void BuildAtRandom() {
        constexpr std::string_view kSpecials = "abcde*+xfghijklmno0zyuwsv~|=&%trqp;<>?!";
        // The limits are drawn once a field, so that some fields are crowded, some sparse, some of
        // nearly one colour and some full of special bubbles. With an emptyShare of 20, about 80
        // cells in 100 are filled.
        const int colours = random.Range(1, 6);
        const int emptyShare = random.Range(0, 50);
        const int specialShare = random.Range(5, 60);
        Rows rows(static_cast<size_t>(random.Range(1, 12)), std::string(kColumns, '-'));
        for (std::string& row : rows) {
            for (char& cell : row) {
                if (random.Range(0, 100) >= emptyShare)
                    cell = random.Range(0, 100) < specialShare
                               ? random.Pick(kSpecials)
                               : static_cast<char>('1' + random.Range(0, colours));
            }
        }
        Build(rows);
        // The field leaves this note when it has finished collecting. PlayATurn reads it to tell a
        // turn in which loose bubbles had to fall from one that only placed the shot.
        field->collectFinishCallMethodList.push_back({Listening("field"), "Say", "tested"});
    }

    void PlayATurn() {
        if (random.Range(0, 20) == 0)
            field->SetStarBubble();
        const bool breaks = field->starBubbleFlag;
        // The angle runs from about 9 to 171 degrees, which leaves out the nearly level shots that
        // would bounce from wall to wall for long.
        const float angle = random.Range(0.051f, 0.949f) * std::numbers::pi_v<float>;
        const Vec2 aim = field->nextBubblePos + 200.0f * Vec2(std::cos(angle), std::sin(angle));
        Hold(aim);
        // A null target means that the shot will reach the roof. The kind is copied here because
        // the landing can change or remove the marked bubble.
        const Bubble* marked = field->Target();
        const Kind markedKind = marked ? marked->bubbleColor : Kind::Red;
        const std::vector<const Bubble*> obstacles = Shown();
        std::optional<Cell> promised;
        // The promise has to be asked for before the shot is released, as the choice of a cell
        // depends on which ones are free. None is made for a star shot or a shell. A row filler
        // fills its row before the shot finds a cell, so a shot at its side lands below it.
        if (marked && !breaks && markedKind != Kind::Shell) {
            const bool beside = marked->isSameLine && markedKind != Kind::RowFiller;
            promised = field->LandingCell(marked->cell(), beside, marked->isRight);
        }

        Release(aim);
        ASSERT_TRUE(field->IsTurnUnderWay());
        // An ASSERT ends only the function that it stands in, so the wrapper is needed to end this
        // one too.
        ASSERT_NO_FATAL_FAILURE(FollowTheShot(obstacles, marked));
        if (promised)
            ExpectTheShotIn(*promised, *marked, markedKind == Kind::Infector);

        ASSERT_NO_FATAL_FAILURE(FinishTurn());
        // Without a burst loose bubbles may stay, so they are looked for only when the note says
        // that the field has collected.
        if (!TakeNotes().empty()) {
            EXPECT_EQ(Hanging(), 0);
        }
        EXPECT_EQ(field->diamondNum, std::ranges::count_if(Shown(), &Bubble::diamondFlag));
    }

private:
    std::vector<const Bubble*> Shown() const {
        std::vector<const Bubble*> shown;
        for (const Cell cell : field->grid.Cells()) {
            if (field->At(cell).IsShown())
                shown.push_back(&field->At(cell));
        }
        return shown;
    }

    /// Steps until the shot has arrived, which it has once it no longer moves.
    void FollowTheShot(const std::vector<const Bubble*>& obstacles, const Bubble* marked) {
        constexpr float kReach = 40.01f;   // Two radii.
        constexpr float kNearest = 28.9f;  // The guide's cast radius and a shell's.
        const Bubble& shot = *field->nextBubble;
        // The limit of 240 steps turns a shot that never arrives into a failure instead of an
        // endless loop. The obstacles are those from before the release, so bubbles that appear on
        // landing are not held against the flight.
        for (int step = 0; shot.status == Bubble::Status::Shot; ++step) {
            ASSERT_LT(step, 240);
            ASSERT_LE(std::abs(shot.Position().x), field->WallLine() + 0.01f);
            for (const Bubble* bubble : obstacles)
                ASSERT_GT(glm::distance(shot.Position(), bubble->Position()), kNearest) << "it went through";
            Step();
        }
        if (marked)
            ASSERT_LE(glm::distance(shot.Position(), marked->Position()), kReach);
        else
            ASSERT_NEAR(shot.Position().y, field->RoofLine(), 0.01);
    }

    /// Nothing has left yet, so the shot is still in the cell that it took.
    void ExpectTheShotIn(Cell cell, const Bubble& touched, bool infected) {
        // A promised cell can lie below the last row. Nothing is placed there, and the game must
        // be lost.
        if (!field->grid.Contains(cell)) {
            EXPECT_TRUE(field->ballUnderMaxFlag);
            return;
        }
        const Bubble& landed = field->At(cell);
        EXPECT_TRUE(landed.IsShown());
        EXPECT_EQ(landed.bubbleColor, infected ? Kind::Infector : field->nextBubble->bubbleColor);
        EXPECT_TRUE(Touch(landed, touched));
    }

    static bool Touch(const Bubble& a, const Bubble& b) {
        // Touching bubbles are about two radii of 20 apart, and the limit of 43 leaves a little
        // slack.
        return glm::distance(a.Position(), b.Position()) < 43;
    }

    /// How many bubbles neither the roof nor a stone holds.
    int Hanging() const {
        // Spreads out from the roof and the stones. `held` is both the result and the queue, and
        // `hold` moves bubbles into it from `loose`, so each is visited once and the loop ends.
        // What is still loose then has no way to an anchor.
        std::vector<const Bubble*> loose = Shown();
        std::vector<const Bubble*> held;
        const auto hold = [&](auto&& isHeld) {
            std::ranges::copy_if(loose, std::back_inserter(held), isHeld);
            std::erase_if(loose, isHeld);
        };
        hold([](const Bubble* bubble) { return bubble->indexY == 0 || IsStone(bubble->bubbleColor); });
        for (size_t next = 0; next < held.size(); ++next) {
            // The pointer is captured by value, because `hold` appends to `held` and may move its
            // storage while the test is in use.
            hold([from = held[next]](const Bubble* bubble) { return Touch(*from, *bubble); });
        }
        return static_cast<int>(loose.size());
    }

    // The fixed seed makes a run repeatable, so a failure at a given shot comes back with the same
    // code, and a larger number of shots extends the same sequence.
    engine::RandomStream random{4};
};

TEST_F(Soak, EveryTurnEndsWithASoundField) {
    constexpr int kShotsInAField = 25;
    for (int shot = 0, inField = 0; shot < ShotsWanted(); ++shot) {
        // A field serves 25 shots: one right after it is built, when inField is 0, and 24 more
        // until the count reaches 25. A loss ends it sooner.
        if (!field || field->ballUnderMaxFlag || ++inField == kShotsInAField) {
            BuildAtRandom();
            inField = 0;
        }
        const Rows before = Picture();
        PlayATurn();
        // PlayATurn can fail without ending this test, so it is stopped here, with the field as it
        // was before the shot and after it.
        ASSERT_FALSE(HasFailure()) << "shot " << shot << " into " << testing::PrintToString(before)
                                   << " left " << testing::PrintToString(Picture());
    }
}

}  // namespace
