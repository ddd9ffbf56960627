#include "stages/composer/coloring.h"

#include <limits>

namespace stages {
namespace {

/// Numbers the patches of a pattern so that neighbours differ by 1 or 2, which any three colours keep apart.
/// `run` is a patch's length.
using Pattern = int (*)(Spot folded, int run);

/// Bricks of `run` cells in lines that are each set off by half a brick. `along` counts half cells.
int Bond(int line, int along, int run) {
    return (along + run * (line + 1) + 10 * run) / (2 * run) + line;
}

constexpr Pattern kPatterns[] = {
    [](Spot s, int run) { return Bond(s.y, s.u, run); },
    [](Spot s, int run) { return Bond(s.y / 2, s.u, (run + 1) / 2); },
    [](Spot s, int run) { return Bond((s.y + 1) / 2, s.u, 1 + run / 2); },
    [](Spot s, int run) { return Bond((s.u + s.y) / 2, (3 * s.y - s.u) / 2, run); },
    [](Spot s, int run) { return Bond((s.y - s.u + Spot::kReach) / 2, (3 * s.y + s.u) / 2, run); },
    [](Spot s, int run) { return Bond(s.u / 2, 2 * s.y, run); },
    [](Spot s, int run) { return Bond((s.u + 2) / 4, 2 * s.y, (run + 1) / 2); },
    [](Spot s, int) { return (s.u + s.y) / 2; },
    [](Spot s, int) { return (s.y - s.u + Spot::kReach) / 2; },
    [](Spot s, int) { return (s.u + s.y) / 4 + (s.y - s.u + Spot::kReach) / 4; },
    [](Spot s, int) {
        return s.DistanceTo({0, 4});
    },
    [](Spot s, int) {
        return s.DistanceTo({0, 0});
    },
    [](Spot s, int) {
        return s.DistanceTo({5, 3});
    },
};

/// Paints the spots in whichever other colour leaves them in the smallest group.
void Contrast(Draft& draft, const Spots& spots) {
    Canvas best = draft.canvas;
    size_t smallest = std::numeric_limits<size_t>::max();
    const char old = draft.canvas.At(spots.front());
    // Counting on from the old colour gives each colour a companion of its own.
    const size_t first = draft.palette.find(old) + 1;
    for (size_t step = 0; step < draft.palette.size(); ++step) {
        const char color = draft.palette[(first + step) % draft.palette.size()];
        if (color == old)
            continue;
        Canvas trial = draft.canvas;
        for (const Spot spot : spots)
            trial.PutPair(spot, color);
        size_t size = 0;
        for (const Spot spot : spots)
            size = std::max(size, trial.GroupAt(spot).size());
        if (size < smallest) {
            smallest = size;
            best = trial;
        }
    }
    draft.canvas = best;
}

/// A band through the middle of a group, across its longer side.
Spots Waist(Spots group) {
    const auto [top, bottom] = std::ranges::minmax(group, {}, &Spot::y);
    const auto [left, right] = std::ranges::minmax(group, {}, &Spot::u);
    if (bottom.y - top.y >= 2 && 4 * (bottom.y - top.y) >= right.u - left.u) {
        const int row = (top.y + bottom.y) / 2;
        const int rows = std::ranges::count(group, row, &Spot::y) > 2 || bottom.y - top.y == 2 ? 1 : 2;
        std::erase_if(group, [&](Spot spot) { return spot.y < row || spot.y >= row + rows; });
    } else {
        const int middle = (left.u + right.u) / 2;
        const int reach = top.y == bottom.y ? 2 : 1;
        std::erase_if(group, [&](Spot spot) { return std::abs(spot.u - middle) > reach; });
    }
    return group;
}

}  // namespace

void ChoosePalette(Draft& draft, std::string_view wanted, int count) {
    constexpr std::string_view kColors = "12345";
    for (size_t next = 0; std::ssize(draft.palette) < count; ++next) {
        const char color = next < wanted.size() ? wanted[next] : draft.random.Pick(kColors);
        if (draft.palette.find(color) == std::string::npos)
            draft.palette += color;
    }
}

void PaintPattern(Draft& draft, const Spots& spots) {
    const Pattern pattern = draft.random.Pick(kPatterns);
    const int run = draft.Scaled(3, 2);
    for (const Spot spot : spots) {
        const auto patch = static_cast<size_t>(pattern(spot.Folded(), run));
        draft.canvas.Put(spot, draft.palette[patch % draft.palette.size()]);
    }
}

void KeepToPalette(Draft& draft) {
    for (const Spots& group : draft.canvas.Groups()) {
        if (draft.palette.find(draft.canvas.At(group.front())) == std::string::npos)
            Contrast(draft, group);
    }
}

void JoinStrays(Draft& draft) {
    Canvas& canvas = draft.canvas;
    for (const Spot spot : canvas.Filled()) {
        if (!canvas.IsPlain(spot) || canvas.GroupAt(spot).size() > 1)
            continue;
        size_t smallest = 6;
        char color = canvas.At(spot);
        for (const Spot other : Canvas::Around(spot)) {
            if (canvas.IsPlain(other) && canvas.GroupAt(other).size() < smallest) {
                smallest = canvas.GroupAt(other).size();
                color = canvas.At(other);
            }
        }
        canvas.PutPair(spot, color);
    }
}

void SplitGroups(Draft& draft, size_t largest) {
    // With three colours a band can make another large group, so the work may never be finished.
    constexpr int kMostBands = 12;
    for (int band = 0; band < kMostBands; ++band) {
        const Spots group = std::ranges::max(draft.canvas.Groups(), {}, &Spots::size);
        if (group.size() <= largest)
            return;
        Contrast(draft, Waist(group));
    }
}

}  // namespace stages
