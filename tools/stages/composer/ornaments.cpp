/*
 * Puts collectibles and specials on a painted canvas by scoring the candidate spots and taking the
 * best. Best searches the left half and the middle; the placers fill the spot it returns and its
 * mirror image, then score the changed canvas again for the next pair. A table links specials to a
 * merit function and a number of pairs. The doom counter goes its own way: it hangs singly in an
 * empty spot instead of replacing a plain bubble.
 */
#include "stages/composer/ornaments.h"

#include <optional>
#include <string_view>

namespace stages {
namespace {

/// How well a spot suits something; the more, the better.
using Merit = int (*)(const Canvas&, Spot);

int CountFilled(const Canvas& canvas, auto counts) {
    return static_cast<int>(std::ranges::count_if(
        Canvas::All(), [&](Spot spot) { return counts(spot) && canvas.IsFilled(spot); }));
}

int Buried(const Canvas& canvas, Spot spot) {
    return 3 * canvas.FilledAround(spot) + spot.y;
}

// Being open below is worth four filled neighbours: in row 6, an open spot with two neighbours
// scores 8 + 4 + 3 = 15, as much as a closed one with six.
int InReach(const Canvas& canvas, Spot spot) {
    return (canvas.IsOpenBelow(spot) ? 8 : 0) + 2 * canvas.FilledAround(spot) + spot.y / 2;
}

int Shoulder(const Canvas& canvas, Spot spot) {
    return 2 * canvas.FilledAround(spot) - 3 * std::abs(spot.y - 3);
}

int Shield(const Canvas& canvas, Spot spot) {
    return canvas.FilledAround(spot) + 2 * std::min(spot.y, 5);
}

int Flank(const Canvas& canvas, Spot spot) {
    return 2 * spot.Out() + spot.y - canvas.FilledAround(spot);
}

int FullRow(const Canvas& canvas, Spot spot) {
    return 2 * CountFilled(canvas, [&](Spot other) { return other.y == spot.y; }) - 3 * std::abs(spot.y - 5);
}

int FullColumn(const Canvas& canvas, Spot spot) {
    return 2 * CountFilled(canvas, [&](Spot other) { return other.ToCell().x == spot.ToCell().x; }) + spot.y;
}

int GappyRow(const Canvas& canvas, Spot spot) {
    return InReach(canvas, spot) - CountFilled(canvas, [&](Spot other) { return other.y == spot.y; });
}

// FullColumn already contains the row once, so the net effect is two points for each row down and
// two off for each filled spot in the column.
int GappyColumn(const Canvas& canvas, Spot spot) {
    return InReach(canvas, spot) + 3 * spot.y - FullColumn(canvas, spot);
}

// The ideal is three filled neighbours in row 4, which scores 0; other spots score below it.
int RoomToGrow(const Canvas& canvas, Spot spot) {
    return -4 * std::abs(canvas.FilledAround(spot) - 3) - std::abs(spot.y - 4);
}

struct Placement {
    std::string_view specials;
    Merit merit;
    int lightPairs;
    int heavyPairs;
};

// PlaceSpecial uses the row it finds without a check, so each character that ThemeOf can return
// needs one here, except the doom counter. More light than heavy pairs means that the special gets
// rarer as heft grows.
constexpr Placement kPlacements[] = {
    {"v", Buried, 2, 1},      {"wt", Buried, 1, 1},     {"s", Shoulder, 1, 1},
    {"=", Shield, 1, 1},      {"~", FullRow, 1, 1},     {"|", FullColumn, 1, 1},
    {"0?", Buried, 2, 4},     {"yuz", InReach, 2, 3},   {"+xfghijklmno", Shoulder, 1, 2},
    {"*", Shield, 1, 4},      {"%&", InReach, 1, 2},    {"<", GappyRow, 1, 1},
    {">", GappyColumn, 1, 2}, {"pq", RoomToGrow, 1, 1}, {";!", Flank, 1, 1},
};

constexpr char kDoomCounter = 'r';

/// The left or middle spot of the highest score. Chance settles near ties, and a spot without a score is out.
std::optional<Spot> Best(Draft& draft, auto scoreOf) {
    std::optional<Spot> best;
    int highest = 0;
    for (const Spot spot : Canvas::All()) {
        const std::optional<int> score = spot.u <= 0 ? scoreOf(spot) : std::nullopt;
        if (!score)
            continue;
        // The first scored spot is taken whatever its total, because merits such as RoomToGrow can
        // be negative.
        if (const int total = *score + draft.random.Range(0, 5); !best || total > highest) {
            best = spot;
            highest = total;
        }
    }
    return best;
}

/// Whether the spot is plain, and neither it nor its mirror image touches anything but coloured bubbles.
bool IsFree(const Canvas& canvas, Spot spot) {
    const auto isSpecial = [&](Spot other) { return canvas.IsFilled(other) && !canvas.ColorAt(other); };
    // A spot one half cell from the middle is a direct neighbour of its own mirror image, so the
    // pair would touch.
    return canvas.IsPlain(spot) && spot.Out() != 1 && std::ranges::none_of(Canvas::Around(spot), isSpecial) &&
           std::ranges::none_of(Canvas::Around(spot.Mirrored()), isSpecial);
}

int DistanceToNearest(const Spots& spots, Spot spot) {
    // A pair also has to keep clear of itself: Out is the distance in cells between a spot and its
    // mirror image. The cap of 4 stops distance from outweighing merit, and a middle spot, which
    // has no partner, counts as 3.
    int nearest = spot.u == 0 ? 3 : std::min(4, spot.Out());
    for (const Spot other : spots)
        nearest = std::min(nearest, spot.DistanceTo(other));
    return nearest;
}

/// Hangs one below a single low group that a straight shot can burst.
void HangDoomCounter(Draft& draft) {
    const Canvas& canvas = draft.canvas;
    const auto stem = Best(draft, [&](Spot spot) -> std::optional<int> {
        if (canvas.IsFilled(spot) || spot.y < 3 || !canvas.IsOpenBelow(spot))
            return std::nullopt;
        const auto around = Canvas::Around(spot);
        const auto* holder = std::ranges::find_if(around, [&](Spot other) { return canvas.IsPlain(other); });
        if (holder == around.end())
            return std::nullopt;
        const Spots group = canvas.GroupAt(*holder);
        const auto held =
            std::ranges::count_if(group, [&](Spot other) { return other.DistanceTo(spot) == 1; });
        // A bubble within one half cell of the counter's column does not count, since the counter
        // hangs in the way of a straight shot at it.
        const bool exposed = std::ranges::any_of(
            group, [&](Spot other) { return std::abs(other.u - spot.u) > 1 && canvas.IsOpenBelow(other); });
        // When the group holds all filled neighbours of the spot, bursting that group alone drops
        // the counter. Two bubbles or more mean that one shot can make three.
        if (group.size() < 2 || held != canvas.FilledAround(spot) || !exposed)
            return std::nullopt;
        return 2 * spot.y - spot.Out();
    });
    if (stem)
        draft.canvas.Put(*stem, kDoomCounter);
}

}  // namespace

void PlaceCollectibles(Draft& draft) {
    Canvas& canvas = draft.canvas;
    const int lowest = canvas.Filled().back().y;
    const int pairs = draft.Scaled(3, 4);
    // Those in the top row cannot be dropped: each has to be dug out and burst.
    const int roofPairs = draft.Scaled(1, 3);
    Spots placed;
    for (int pair = 0; pair < pairs; ++pair) {
        // The first roofPairs pairs aim at row 0 and the rest spread downwards. With 4 pairs, 2 of
        // them on the roof, and a lowest row of 9, the rows are 0, 0, 3 and 6. The divisor is at
        // least 1, as roofPairs is at most 3 and pairs at least 3.
        const int row = std::max(0, pair + 1 - roofPairs) * lowest / (pairs - roofPairs + 1);
        const auto spot = Best(draft, [&](Spot candidate) -> std::optional<int> {
            if (!canvas.IsPlain(candidate))
                return std::nullopt;
            return 4 * DistanceToNearest(placed, candidate) + canvas.FilledAround(candidate) -
                   (row == 0 ? 9 : 5) * std::abs(candidate.y - row);
        });
        if (!spot)
            return;
        for (const Spot side : {*spot, spot->Mirrored()}) {
            // A middle spot is its own mirror image and comes up twice. The first pass turns '3'
            // into 'c', which is no longer plain, so the second pass leaves it alone instead of
            // shifting the character again.
            if (canvas.IsPlain(side))
                canvas.Put(side, static_cast<char>(canvas.At(side) - '1' + 'a'));
        }
        placed.push_back(*spot);
    }
}

void PlaceSpecial(Draft& draft, char special) {
    if (special == kDoomCounter)
        return HangDoomCounter(draft);

    Canvas& canvas = draft.canvas;
    const Placement& placement = *std::ranges::find_if(kPlacements, [&](const Placement& row) {
        return row.specials.find(special) != std::string_view::npos;
    });
    Spots placed;
    for (int pairs = draft.Scaled(placement.lightPairs, placement.heavyPairs); pairs > 0; --pairs) {
        const auto spot = Best(draft, [&](Spot candidate) -> std::optional<int> {
            // The top row is ruled out here, whatever the merit function says.
            if (candidate.y == 0 || !IsFree(canvas, candidate))
                return std::nullopt;
            return placement.merit(canvas, candidate) + DistanceToNearest(placed, candidate);
        });
        if (!spot)
            return;
        for (const Spot side : {*spot, spot->Mirrored()}) {
            if (canvas.IsPlain(side))
                canvas.Put(side, special);
        }
        placed.push_back(*spot);
    }
}

}  // namespace stages
