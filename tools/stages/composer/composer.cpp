#include "stages/composer/composer.h"

#include <algorithm>
#include <functional>
#include <limits>

#include "play/field/layout_character.h"
#include "stages/composer/coloring.h"
#include "stages/composer/curriculum.h"
#include "stages/composer/ornaments.h"
#include "stages/composer/pictures.h"
#include "stages/composer/shapes.h"

namespace stages {
namespace {

constexpr int kPictureEvery = 5;
constexpr int kAttemptsPerFamily = 30;
constexpr char kStone = '+';
/// Marks an outline until it is painted.
constexpr char kPrimer = '1';

/// The place in the order of families. Pictures play short, so theirs are the easy stages after the hard
/// ones. Difficult starts elsewhere in the order, and a family that will not fit gives way to a distant one.
size_t TurnOf(const Brief& brief) {
    constexpr int kLeap = 38;
    const int start = brief.course == Course::Difficult ? 124 : -1;
    const int turn = brief.number + start + brief.attempt / kAttemptsPerFamily * kLeap;
    return static_cast<size_t>(turn);
}

const Picture* PictureOf(const Brief& brief) {
    const size_t turn = TurnOf(brief);
    if (turn % kPictureEvery != 0 || NewcomerOn(brief.course, brief.number))
        return nullptr;
    return &Pictures()[turn / kPictureEvery % Pictures().size()];
}

const Shape& ShapeOf(const Brief& brief) {
    // Each round takes longer strides, so that a shape is not always followed by the same one.
    constexpr size_t kStrides[] = {1, 4, 7, 2, 5, 8};
    const size_t count = Shapes().size();
    const size_t turn = TurnOf(brief);
    // A shape that stands in for a picture has no place of its own in the order, so it borrows a distant one.
    const size_t shapesSoFar = turn - turn / kPictureEvery + (turn % kPictureEvery == 0 ? count / 2 : 0);
    return Shapes()[shapesSoFar * kStrides[shapesSoFar / count % std::size(kStrides)] % count];
}

/// The colours that the theme's stones need to be cracked.
std::string StoneColors(std::string_view theme) {
    std::string colors;
    for (const char special : theme) {
        if (const auto color = StoneColor(LayoutCharacter::Decode(special)->kind))
            colors += static_cast<char>('1' + IndexOf(*color));
    }
    return colors;
}

/// The colours of a drawing, the commonest first.
std::string ColorsByArea(const Canvas& canvas) {
    const auto area = [&](char color) { return std::ranges::count(canvas.ToLayout(), color); };
    std::string colors = "12345";
    std::erase_if(colors, [&](char color) { return area(color) == 0; });
    std::ranges::stable_sort(colors, std::greater{}, area);
    return colors;
}

/// Ties whatever is loose to the bubbles or the roof above it.
void HangOnThreads(Canvas& canvas) {
    for (Spots loose = canvas.Loose(); !loose.empty(); loose = canvas.Loose()) {
        const Spot top = loose.front();
        const int inward = top.u < 0 ? 1 : -1;
        canvas.PutPair({top.u + (top.y % 2 == 0 ? inward : -inward), top.y - 1}, canvas.At(top));
    }
}

void HangOnStones(Canvas& canvas) {
    for (Spots loose = canvas.Loose(); !loose.empty(); loose = canvas.Loose())
        canvas.PutPair(loose.front(), kStone);
}

void DrawShape(Draft& draft, const Shape& shape, bool mayUseStones) {
    const Cut cut{.rows = std::max(shape.fewestRows, draft.Scaled(7, 8)),
                  .size = std::clamp(draft.Scaled(0, 2) + draft.random.Range(-1, 2), 0, Cut::kChoices - 1),
                  .style = draft.random.Range(0, Cut::kChoices)};
    // A cornice of full rows takes long to dig through. It has two, which keeps the shape's odd rows odd.
    const int cornice = cut.rows + 2 <= kUsableRows && draft.Scaled(-1, 2) > 0 ? 2 : 0;
    for (const Spot spot : Canvas::All()) {
        const int y = spot.y - cornice;
        if (y < 0 || (y < cut.rows && shape.covers({spot.u, y}, cut)))
            draft.canvas.Put(spot, kPrimer);
    }
    if (!shape.hangsFromStones || !mayUseStones)
        HangOnThreads(draft.canvas);
    PaintPattern(draft, draft.canvas.Filled());
    HangOnStones(draft.canvas);
    SplitGroups(draft, static_cast<size_t>(draft.Scaled(8, 4)));
    JoinStrays(draft);
}

/// Drapes the upper corners, clear of the picture, so that cutting it down does not end the stage.
void DrawDrapes(Draft& draft) {
    const int rows = draft.Scaled(3, 8);
    Spots drapes = Canvas::All();
    std::erase_if(drapes, [&](Spot spot) {
        return spot.y >= rows || spot.Out() < 5 + std::min(spot.y, 4) || draft.canvas.IsFilled(spot) ||
               draft.canvas.FilledAround(spot) > 0;
    });
    PaintPattern(draft, drapes);
    for (const Spot spot : draft.canvas.Loose())
        draft.canvas.Erase(spot);
    for (const Spot spot : drapes) {
        if (draft.canvas.FilledAround(spot) == 0)
            draft.canvas.Erase(spot);
    }
}

void FinishPicture(Draft& draft) {
    HangOnThreads(draft.canvas);
    KeepToPalette(draft);
    SplitGroups(draft, static_cast<size_t>(draft.Scaled(18, 6)));
    DrawDrapes(draft);
}

Canvas Sketch(const Brief& brief, std::string_view theme, engine::RandomStream& random) {
    Draft draft{random, std::clamp(brief.heft, 0.0f, 1.0f)};
    const Picture* picture = PictureOf(brief);
    if (picture)
        draft.canvas = picture->ToCanvas();
    ChoosePalette(draft, StoneColors(theme) + ColorsByArea(draft.canvas),
                  ColorCountOf(brief.course, brief.number));
    if (picture)
        FinishPicture(draft);
    else
        DrawShape(draft, ShapeOf(brief), !IntroducesKind(brief.course, brief.number));

    PlaceCollectibles(draft);
    // A doom counter comes last, so that nothing else takes a bubble of its stem.
    std::string specials(theme);
    std::stable_partition(specials.begin(), specials.end(), [](char special) { return special != 'r'; });
    for (const char special : specials)
        PlaceSpecial(draft, special);
    return draft.canvas;
}

bool EndsInOneBurst(const Canvas& canvas) {
    return std::ranges::any_of(canvas.Groups(), [&](const Spots& group) {
        Canvas rest = canvas;
        for (const Spot spot : group)
            rest.Erase(spot);
        for (const Spot spot : rest.Loose())
            rest.Erase(spot);
        return rest.ToLayout().find_first_of("abcde") == Layout::npos;
    });
}

bool ShowsTheme(const Canvas& canvas, std::string_view theme) {
    return std::ranges::all_of(theme,
                               [&](char special) { return canvas.ToLayout().find(special) != Layout::npos; });
}

/// 0 for a sketch that will do, and more the worse it is.
int FlawsOf(const Canvas& canvas, std::string_view theme, size_t fewestBubbles) {
    return (EndsInOneBurst(canvas) ? 4 : 0) + (ShowsTheme(canvas, theme) ? 0 : 2) +
           (canvas.Filled().size() < fewestBubbles ? 1 : 0);
}

engine::RandomStream StreamOf(const Brief& brief) {
    engine::RandomStream random(brief.seed);
    for (const int part : {static_cast<int>(brief.course), brief.number, brief.attempt})
        random = engine::RandomStream(random.Next() + static_cast<uint64_t>(part));
    return random;
}

}  // namespace

Layout Compose(const Brief& brief) {
    constexpr int kMostSketches = 20;
    engine::RandomStream random = StreamOf(brief);
    const std::string theme = ThemeOf(brief.course, brief.number);
    const auto fewestBubbles = static_cast<size_t>(PictureOf(brief) ? 0 : 48 + 26 * brief.heft);

    Canvas best;
    int fewestFlaws = std::numeric_limits<int>::max();
    for (int sketches = 0; sketches < kMostSketches && fewestFlaws > 0; ++sketches) {
        const Canvas canvas = Sketch(brief, theme, random);
        if (const int flaws = FlawsOf(canvas, theme, fewestBubbles); flaws < fewestFlaws) {
            best = canvas;
            fewestFlaws = flaws;
        }
    }
    return best.ToLayout();
}

bool IntroducesKind(Course course, int number) {
    return NewcomerOn(course, number).has_value();
}

std::string_view FamilyOf(Course course, int number) {
    const Picture* picture = PictureOf({course, number});
    return picture ? picture->name : ShapeOf({course, number}).name;
}

}  // namespace stages
