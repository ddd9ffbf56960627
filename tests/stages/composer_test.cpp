/*
 * Composes the generated stages of both courses and checks them as a whole: each is free of
 * faults, comes out the same again from the same brief, differs from the rest, and new characters
 * are introduced one at a time.
 */
#include "stages/composer/composer.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <set>

#include "play/field/layout_character.h"

namespace stages {
namespace {

constexpr int kFirstComposed = 31;

// The seed is fixed and the heft runs from 0.0 to 1.0 with the number: 31 gives 9 / 10 = 0.9 and
// 33 gives 0.
Brief BriefOf(Course course, int number) {
    return {.course = course, .number = number, .seed = 7, .heft = static_cast<float>(number % 11) / 10};
}

TEST(Composer, EveryStageIsSoundRepeatableAndUnlikeTheOthers) {
    std::set<Layout> seen;
    for (const auto& [course, first, last] :
         {std::tuple{Course::Normal, kFirstComposed, 999}, std::tuple{Course::Difficult, 1, 100}}) {
        for (int number = first; number <= last; ++number) {
            SCOPED_TRACE(number);
            const Layout layout = Compose(BriefOf(course, number));
            EXPECT_THAT(FaultsOf(layout), testing::IsEmpty());
            EXPECT_EQ(layout, Compose(BriefOf(course, number)));
            // The set spans both courses, so a difficult stage may not repeat a normal one either.
            EXPECT_TRUE(seen.insert(layout).second);
            EXPECT_NE(FamilyOf(course, number), FamilyOf(course, number + 1));
        }
    }
}

TEST(Composer, EachCharacterArrivesAloneByStage300) {
    std::set<char> met;
    // The characters taken as known before the first composed stage.
    for (const char taught : std::string_view("-12345abcdevw+x*=~|y"))
        met.insert(taught);
    for (int number = kFirstComposed; number <= 300; ++number) {
        const size_t before = met.size();
        for (const char character : Compose(BriefOf(Course::Normal, number)))
            met.insert(character);
        EXPECT_EQ(met.size() - before, IntroducesKind(Course::Normal, number) ? 1u : 0u) << number;
    }
    // Covers the printable ASCII characters: whatever decodes must have been met by stage 300.
    for (char character = '!'; character <= '~'; ++character)
        EXPECT_TRUE(met.contains(character) || !LayoutCharacter::Decode(character)) << character;
}

}  // namespace
}  // namespace stages
