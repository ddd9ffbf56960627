/*
 * Decides from the course and stage number alone which special characters a stage shows and how
 * many colours it uses. A table of debuts in Normal numbering drives it: a debut stage shows its
 * newcomer alone, and other stages draw on what is known by then. Difficult stages are first
 * mapped onto that numbering and have no debuts of their own.
 */
#include "stages/composer/curriculum.h"

#include <algorithm>

#include "engine/device/random.h"

namespace stages {
namespace {

struct Debut {
    int number;
    char character;
};

/// What the hand-made stages have taught.
constexpr std::string_view kTaught = "vw+x*=~|y";
constexpr std::string_view kHelpers = "vw=~|yst0";
/// These can lose a stage at a stroke, so no stage has two of them.
constexpr std::string_view kPerils = ";r!q";

// Debuts lie at least 7 stages apart, so the returns 2 and 5 stages later never fall on another
// debut.
constexpr Debut kDebuts[] = {
    {34, '0'},  {41, 't'},  {49, 'f'},  {57, 'z'},  {67, 'l'},  {76, 's'},  {86, '?'},
    {97, 'h'},  {106, '%'}, {116, 'u'}, {127, 'k'}, {137, '<'}, {148, 'g'}, {158, 'p'},
    {169, 'n'}, {179, '>'}, {190, '&'}, {203, 'i'}, {214, ';'}, {226, 'm'}, {238, 'q'},
    {256, 'j'}, {268, '!'}, {281, 'o'}, {293, 'r'},
};

/// The Normal stage whose specials a stage may use.
int ProgressOf(Course course, int number) {
    // Difficult 1 counts as Normal 34, where '0' is still unknown, because only debuts before that
    // number count.
    return course == Course::Normal ? number : 30 + 4 * number;
}

bool Has(std::string_view characters, char character) {
    return characters.find(character) != std::string_view::npos;
}

bool Clashes(std::string_view theme, char special) {
    return Has(theme, special) ||
           (Has(kPerils, special) && theme.find_first_of(kPerils) != std::string_view::npos);
}

}  // namespace

std::optional<char> NewcomerOn(Course course, int number) {
    const auto* debut = std::ranges::find(kDebuts, number, &Debut::number);
    if (course != Course::Normal || debut == std::end(kDebuts))
        return std::nullopt;
    return debut->character;
}

std::string ThemeOf(Course course, int number) {
    if (const auto newcomer = NewcomerOn(course, number))
        return {*newcomer};

    const int progress = ProgressOf(course, number);
    std::string known(kTaught);
    std::string theme;
    for (const Debut debut : kDebuts) {
        if (debut.number < progress)
            known += debut.character;
        // A newcomer comes back twice while it is fresh.
        if (progress == debut.number + 2 || progress == debut.number + 5)
            theme += debut.character;
    }

    engine::RandomStream random(static_cast<uint64_t>(2 * number + static_cast<int>(course)));
    // At progress 100 the sum lies between 100 and 600, which gives one or two specials; a third
    // needs a sum of 700.
    const int count =
        std::clamp((progress + random.Range(0, 500)) / 350 + 1, 1, random.Range(2, 6) > 2 ? 3 : 2);
    while (std::ssize(theme) < count) {
        // Some helpers may not have had their debut yet, so an unknown or clashing draw is dropped
        // and repeated.
        const char special = random.Pick(theme.size() == 1 ? kHelpers : std::string_view(known));
        if (Has(known, special) && !Clashes(theme, special))
            theme += special;
    }
    return theme;
}

// Must not exceed 5: ChoosePalette collects different colours out of five until it has this many.
int ColorCountOf(Course course, int number) {
    if (course == Course::Difficult)
        return number <= 40 ? 4 : 5;
    return number <= 60 ? 3 : number <= 250 ? 4 : 5;
}

}  // namespace stages
