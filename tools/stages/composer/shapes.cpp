/*
 * Decides which spots of a stage a figure fills. Each figure is a predicate that answers for one
 * spot and one cut by integer arithmetic alone and keeps no state, so spots can be asked in any
 * order. Zigzag gives the repeating figures their period, and From gives the round ones their
 * distance. The cut's rows, size and style move the thresholds, with row 0 at the top. The table
 * pairs each predicate with its name and limits, and Shapes() hands it out.
 */
#include "stages/composer/shapes.h"

#include <algorithm>

namespace stages {
namespace {

bool Within(int value, int low, int high) {
    return value >= low && value <= high;
}

/// Steps to the nearer of a centre and its mirror image.
int From(Spot spot, Spot centre) {
    return spot.Folded().DistanceTo(centre);
}

/// Rises from 0 to half the period and falls again.
int Zigzag(int value, int period) {
    // The absolute value makes the wave even about 0, so a figure that passes `u` stays symmetric.
    // With a period of 8, the values 0 to 8 give 0, 1, 2, 3, 4, 3, 2, 1, 0. The period must not be
    // 0.
    const int phase = std::abs(value) % period;
    return std::min(phase, period - phase);
}

bool Arch(Spot s, Cut cut) {
    const bool keystone = cut.style == 1 && From(s, {0, 4}) <= 1;
    const bool feet = cut.style == 2 && s.y >= cut.Last() - 1 && s.Out() >= 4;
    // At size 0 the bound runs -2, 0, 2, 4, 6 from row 0 on, so two rows are full before the
    // opening starts to widen. Each step of size lowers the opening by a row.
    return keystone || feet || s.Out() >= std::min(2 * (s.y - 1 - cut.size), cut.style == 1 ? 7 : 6);
}

bool Arcade(Spot s, Cut cut) {
    const int fromPillar = Zigzag(s.Out() + (cut.style == 0 ? 5 : 0), 10);
    const int spring = 2 + cut.size;
    const bool base = cut.style != 1 && s.y == cut.Last();
    // The distance to a pillar is at most 5. At size 0 the bound is 6 in row 0, which fills the
    // row, then 4 and 2, and from there the pillar keeps its least width.
    return fromPillar <= std::max(base ? 2 : 1, 2 * (spring - s.y) + 2);
}

bool Chains(Spot s, Cut cut) {
    const int fromChain = Zigzag(s.Out() + (cut.style == 0 ? 4 : 0), 8);
    const int link = Zigzag(s.y, 4);
    // `link` runs 0, 1, 2, 1 down the rows. Comparing with <= gives solid lozenges pinched to
    // their axis every fourth row, while == keeps only their outline.
    return s.y <= cut.size || (cut.style == 1 ? fromChain == link : fromChain <= link);
}

bool Chandelier(Spot s, Cut cut) {
    const int arm = cut.rows - 4;
    const bool rose = s.Out() <= 6 + 2 * cut.size - 3 * s.y;
    // In style 0 the candles reach up to row 0. In the others they start two rows above the arm
    // and are joined to the stem only by the bowl.
    const bool candles = Within(s.Out(), 7, 9) && Within(s.y, cut.style == 0 ? 0 : arm - 2, arm);
    const bool bowl = Within(s.y, arm, arm + 1) && s.Out() <= 9;
    const bool drops = s.y > arm && s.y < cut.Last() && Within(s.Out(), 5 + cut.style, 6 + cut.style);
    return rose || candles || bowl || drops || s.Out() <= (s.y == cut.Last() ? 1 : 2);
}

bool Curtains(Spot s, Cut cut) {
    const int tie = cut.rows - 3;
    // With 7 rows the tie is row 4, and the edge runs -1, 1, 3, 5, 7 down to it, then 6 and 5 as
    // the cloth falls back inwards.
    const int edge = s.y <= tie ? 8 * s.y / tie - 1 : 7 - (s.y - tie);
    const bool tassel = cut.style == 1 && s.Out() <= 1 && s.y < tie;
    return s.y <= cut.style || tassel || s.Out() >= edge + 1 - cut.size;
}

bool Towers(Spot s, Cut cut) {
    const bool middle = s.Out() <= 2;
    const int tip = cut.Last() - (cut.style == (middle ? 1 : 2) ? 2 : 0);
    const int fromTower = Zigzag(s.u, 8);
    // The bound is 2 down to the row above the tip and 1 at the tip. Just below, the minimum is 0,
    // which would still cover the tower's axis, so 1 is taken off there.
    return s.y <= cut.size || fromTower <= std::min(2, tip - s.y + 1) - (s.y > tip ? 1 : 0);
}

bool Ring(Spot s, Cut cut) {
    const int radius = cut.size == 0 ? 3 : 4;
    const int distance = From(s, {0, 4});
    const bool core = cut.style != 0 && distance <= radius - 3;
    return s.y <= (cut.size == 1 ? 0 : 1) || core || Within(distance, radius - 1, radius) ||
           (cut.style == 2 && s.Out() >= 9 && s.y < 3);
}

bool Wreaths(Spot s, Cut cut) {
    const int hole = cut.style == 0 ? 2 : 1;
    const bool third = Within(From(s, {0, 6}), cut.style == 2 ? 0 : hole, 2);
    return s.y < cut.size || Within(From(s, {6, 2}), hole, 2) || third;
}

bool Diamond(Spot s, Cut cut) {
    const int waist = cut.Last() / 2;
    // Counts inwards from the rim, where it is 0. With 7 rows the waist is row 3 and its rim lies
    // at 10. Style 1 keeps depths 0 to 5, which leaves a hollow within 5 of the axis.
    const int depth = 9 - s.Out() - 2 * std::abs(s.y - waist) + (s.y < waist ? 2 : 1);
    const bool corners = s.Out() >= 9 - cut.size + 2 * s.y;
    return corners || (depth >= 0 && (cut.style == 0 || depth < 5 + cut.style));
}

bool Harlequin(Spot s, Cut cut) {
    const auto lozenge = [&](int u, int y) { return std::abs(s.Out() - u) + std::abs(s.y - y) <= 3; };
    const int top = cut.style == 0 ? 1 : 2;
    return s.y < cut.size || lozenge(top + 6, top) || lozenge(0, 2) || lozenge(4, cut.Last() - 2) ||
           (cut.style == 2 && lozenge(10, cut.Last() - 2));
}

bool Honeycomb(Spot s, Cut cut) {
    const bool hole = cut.style == 0 ? s.y % 2 == 0 && (s.Out() + s.y) % 4 == 0 : s.Out() % 3 == 0;
    return s.Out() <= 13 + 2 * cut.size + cut.style - s.y && (s.y == 0 || !hole);
}

bool Waves(Spot s, Cut cut) {
    const int period = 8 + 4 * cut.style;
    // The 2 rounds the division. With a period of 8 the zigzag's 0 to 4 become 0, 1, 1, 2, 3, so
    // the lower edge rises by three rows at most, whatever the style.
    const int crest = cut.Last() - (Zigzag(s.u, period) * 6 + 2) / period;
    // The gap follows the crest and stops short of the outer columns, which still join the band
    // below it to the rest.
    const bool parted = cut.rows >= 8 && s.y == crest - 2 - cut.size / 2 && s.Out() < 9;
    return s.y <= crest && !parted;
}

bool Wings(Spot s, Cut cut) {
    const int top = (8 - s.Out()) / 2 - cut.style;
    const int feather = Zigzag(s.u, 4) == 2 ? 1 : 0;
    const bool body = s.Out() <= 1 && s.y >= 2;
    const bool halo = cut.style == 0 && s.Out() <= 2 - s.y;
    // The upper edge climbs outwards, in style 0 from row 4 on the axis to row 0 at 8. The lower
    // edge is deepest around 5, where a feather adds one more row.
    return body || halo ||
           Within(s.y, top, cut.Last() - 2 + cut.size / 2 - std::abs(s.Out() - 5) / 2 + feather);
}

bool Islands(Spot s, Cut cut) {
    // Widens by 3 a row from a single point, then tapers by 1. With `rows` at 4 the half widths
    // are 0, 3, 4, 3, 2.
    const auto island = [&](Spot peak, int rows) {
        const int down = s.y - peak.y;
        return Within(down, 0, rows) && std::abs(s.Out() - peak.u) <= std::min(3 * down, rows + 2 - down);
    };
    if (cut.style == 0)
        return island({7, 1}, 3 + cut.size / 2) || island({0, 4}, 4) || s.Out() <= 3 - s.y;
    if (cut.style == 1)
        return s.y <= cut.size || island({6, 4}, 4);
    return island({7, 5}, 3) || s.Out() <= 6 + cut.size - 2 * s.y || island({0, 4}, 3);
}

bool Funnel(Spot s, Cut cut) {
    // Multiplying before halving makes the wall close in by 1 and 2 in turn. At size 0 it runs 11,
    // 10, 8, 7, 5, 4, 2.
    const int wall = std::max(2 + cut.size / 2, 11 + cut.size - 3 * s.y / 2);
    const bool mouth = cut.style != 0 && s.Out() < wall - 6 && s.y >= cut.style - 1;
    return s.Out() <= wall && !mouth;
}

bool Icicles(Spot s, Cut cut) {
    const int period = cut.style == 0 ? 10 : 4 + 2 * cut.style;
    // Size 0 shortens the outer icicles, size 1 those near the middle, and size 2 none.
    const int shortening = cut.size == 2 ? 0 : (cut.size == 0 ? s.Out() : 10 - s.Out()) / 6;
    // Midway between two icicles the zigzag is half the period, so the term is 6 - 2 = 4 rows for
    // every style. The 2 taken off blunts the tips, and the first test keeps three rows full.
    return s.y <= 2 || s.y <= cut.Last() - shortening - std::max(0, Zigzag(s.u, period) * 12 / period - 2);
}

bool Hourglass(Spot s, Cut cut) {
    const int waist = cut.rows / 2;
    const int wall = 2 + cut.size / 2 + 2 * std::abs(s.y - waist);
    const bool frame = cut.style == 1 && s.Out() >= 9;
    const bool glass = cut.style == 2 && s.Out() < wall - 4 && Within(s.y, 1, cut.Last() - 1);
    return frame || (s.Out() <= wall && !glass);
}

bool Pyramid(Spot s, Cut cut) {
    // In style 1 the door is 2 to each side in the last row, then 1, then 0, and is closed above
    // that.
    const bool door = cut.style != 0 && s.Out() <= s.y - cut.Last() + 1 + cut.style;
    return s.Out() >= 8 + s.y - cut.size / 2 || (s.Out() <= s.y + 2 && !door);
}

bool Trellis(Spot s, Cut cut) {
    const int period = cut.style == 0 ? 8 : 6;
    const int shift = cut.style == 2 ? 2 : 0;
    // Mirroring `u` turns one diagonal into the other, so the lattice is symmetric. A negative
    // remainder does no harm, as it is only compared with 0.
    return s.y <= cut.size || (s.u + s.y + shift) % period == 0 || (s.u - s.y - shift) % period == 0;
}

bool Garlands(Spot s, Cut cut) {
    const int sag = cut.style == 0 ? Zigzag(s.u, 10) / 2 : (100 - s.u * s.u) / 40;
    const int low = cut.Last() - s.u * s.u / 30;
    const bool inner = Within(s.y, cut.style == 1 ? sag - 1 : 0, sag + cut.size / 2);
    // The columns from 9 outwards run down to the lower garland and carry its ends.
    return inner || Within(s.y, low - 1, low) || (s.Out() >= 9 && s.y <= low);
}

bool Shelves(Spot s, Cut cut) {
    const int tier = s.y / 3;
    // In styles 1 and 2 the posts alternate between 1 and 7 from tier to tier. Style 1 starts at
    // 7, style 2 at 1.
    const int post = cut.style == 0 ? 5 : (tier + cut.style) % 2 * 6 + 1;
    return s.Out() <= 10 - tier * (2 - cut.size) && (s.y % 3 != 2 || Within(s.Out(), post - 1, post + 1));
}

bool Lanterns(Spot s, Cut cut) {
    const auto lantern = [&](Spot centre, int radius) {
        // The second test is the cord, which runs from row 0 down to the centre.
        return From(s, centre) <= radius || (s.y < centre.y && Within(s.Out() - centre.u, 0, 1));
    };
    const int low = cut.size == 0 ? 4 : 6;
    if (cut.style == 0)
        return s.y <= cut.size || lantern({6, low}, 2);
    return s.y <= cut.size || lantern({0, low}, 2) || lantern({8, cut.style == 1 ? 4 : low}, 1);
}

bool Staircase(Spot s, Cut cut) {
    const int along = (cut.size == 1 ? s.u : -s.u) + Spot::kReach;
    const int tread = 4 + cut.style;
    // Dividing by the tread first keeps the depth level across a step. The lower edge is row 2
    // where `along` is 0 and the last row where it is 2 * kReach.
    return s.y <= 2 + along / tread * (cut.rows - 3) / (2 * Spot::kReach / tread);
}

bool Snowflake(Spot s, Cut cut) {
    const int distance = From(s, {0, 4});
    const bool spoke = s.y == 4 || s.Out() == std::abs(s.y - 4);
    const bool corners = s.Out() >= 8 + s.y - cut.size / 2;
    const bool tips =
        cut.style == 0 && (From(s, {4, 0}) <= 1 || From(s, {8, 4}) <= 1 || From(s, {4, 8}) <= 1);
    // The ring lies at distance 0, 2 or 4 by style, so style 0 has only its centre and relies on
    // the tips instead.
    return corners || tips || (spoke && distance <= 4) || distance == 2 * cut.style;
}

bool Chasm(Spot s, Cut cut) {
    // In style 0 the half width of the gap runs 2, 3, 4, 3 and repeats.
    const int gap = 2 + Zigzag(s.y, 4 + 2 * cut.style);
    return s.y < cut.size || (s.Out() >= gap && s.Out() <= 10 + 2 * (cut.Last() - 1 - s.y));
}

bool Serpent(Spot s, Cut cut) {
    const int along = (s.y / 3 + cut.style) % 2 == 0 ? s.u : -s.u;
    // Every third row is cut to a short turn at one side, and `along` swaps that side from tier to
    // tier, so the figure is not symmetric.
    return s.y == 0 || (s.Out() <= 8 + cut.size && (s.y % 3 != 2 || along >= 4));
}

bool Grapes(Spot s, Cut cut) {
    const bool leaves = s.Out() >= 5 + 2 * s.y - 2 * cut.size;
    // With 7 rows the half widths of the single bunch run 0, 2, 4, 5, 4, 3, 2.
    if (cut.style == 0)
        return leaves || s.y == 0 || s.Out() <= std::min(2 * s.y, cut.rows + 1 - s.y);
    return s.y < cut.style ||
           std::abs(s.Out() - 6) <= std::min({4, s.y + 1 + cut.size, cut.Last() - s.y + 1});
}

// The third value is the fewest rows and stays 0 where any cut will do. As cuts have 7 to 9 rows,
// a 9 leaves only the tallest: the snowflake, for one, reaches four rows either way from row 4.
constexpr Shape kShapes[] = {
    {"arch", Arch},
    {"chains", Chains},
    {"diamond", Diamond},
    {"waves", Waves},
    {"lanterns", Lanterns, 9},
    {"honeycomb", Honeycomb},
    {"wings", Wings},
    {"ring", Ring, 9},
    {"towers", Towers},
    {"funnel", Funnel},
    {"garlands", Garlands},
    {"islands", Islands, 9, true},
    {"curtains", Curtains},
    {"snowflake", Snowflake, 9},
    {"staircase", Staircase},
    {"chandelier", Chandelier, 8},
    {"icicles", Icicles},
    {"trellis", Trellis},
    {"hourglass", Hourglass},
    {"arcade", Arcade},
    {"wreaths", Wreaths, 9},
    {"shelves", Shelves, 8},
    {"grapes", Grapes},
    {"chasm", Chasm},
    {"pyramid", Pyramid},
    {"harlequin", Harlequin, 8},
    {"serpent", Serpent, 8},
};

}  // namespace

std::span<const Shape> Shapes() {
    return kShapes;
}

}  // namespace stages
