/*
 * Checks the sound baker at three points: the notes parsed from a melody, the message for each
 * kind of faulty score, and the samples of a finished loop. The last two go through `Bake`, which
 * turns score text into stereo samples using three fixed instruments.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>

#include "bake/sound/mixdown.h"
#include "bake/sound/notation.h"
#include "bake/sound/score.h"
#include "support/temp_dir.h"

namespace {

using testing::ElementsAre;
using testing::FieldsAre;
using testing::HasSubstr;

// Both streams are temporaries, closed at the end of their statements, so the files are complete
// before `ReadScore` opens them.
bake::Stereo Bake(const std::string& source) {
    const support::TempDir dir;
    std::ofstream(dir / "sound.toml") << source;
    std::ofstream(dir / "instruments.toml") << R"(
        sine = { partials = [[1, 1, 0]] }
        abrupt = { noise = { level = 1, ratio = 10 }, attack = 0 }
        cut = { partials = [[1, 1, 0]], release = 0 })";
    return bake::MixDown(bake::ReadScore(dir / "sound.toml", dir / "instruments.toml"));
}

TEST(SoundBaker, ReadsTheNotation) {
    const bake::Melody melody =
        bake::ParseMelody("A4 .:1/2 C4+Eb4:2.5@0.5 | $slide*2 .", {{"slide", "F#2>C3"}}, 4);
    // Lengths add up in beats: 1 + 0.5 + 2.5 + 1 + 1 + 1 = 7. The bar line is accepted because it
    // falls on beat 4. Pitches are MIDI numbers, so the slide runs from 42 to 48.
    EXPECT_EQ(melody.length, 7);
    EXPECT_THAT(melody.notes, ElementsAre(FieldsAre(0, 1, 69, 69, 1, 0), FieldsAre(1.5, 2.5, 60, 60, 0.5, 0),
                                          FieldsAre(1.5, 2.5, 63, 63, 0.5, 1), FieldsAre(4, 1, 42, 48, 1, 0),
                                          FieldsAre(5, 1, 42, 48, 1, 0)));
}

TEST(SoundBaker, RefusesFaultySounds) {
    const std::pair<std::string, std::string> cases[] = {
        {"track = [{instrument = 'sine', notes = 'A4'}]\nloudness = -2", "it clips"},
        {"track = [{instrument = 'abrupt', notes = '. A4'}]", "starts with a click"},
        {"track = [{instrument = 'cut', notes = 'C4'}]", "ends with a click"},
        {"track = [{instrument = 'sine', notes = '.'}]", "silent"},
        {"track = [{instrument = 'sine', notes = 'A4', volme = 1}]", "sound.toml:1: unknown key 'volme'"},
        {"track = [{instrument = 'sine', notes = 'H4'}]", "'H4' is not a note"},
        {"track = [{instrument = 'sine', notes = 'A4:3 |'}]", "bar line stands after 0.75 bars"},
        {"track = [{instrument = 'sine', notes = '$a'}]\nphrases.a = '$a'", "contains itself"},
        {"track = [{instrument = 'sine', notes = 'A4'}, {instrument = 'sine', notes = 'A4 .'}]\nloop = true",
         "as long as the first"},
    };
    // In the bar line case, 3 beats of a bar of 4 make the 0.75 in the message.
    for (const auto& [source, problem] : cases)
        EXPECT_THAT([&source = source] { Bake(source); },
                    testing::ThrowsMessage<std::exception>(HasSubstr(problem)))
            << source;
}

TEST(SoundBaker, ALoopIsTheMiddleOfAnEndlessPerformance) {
    const std::string common = "room = 0.5\nphrases.a = 'C4 .:2 G4@0.3'\ntempo = 240\n";
    const auto loop =
        Bake(common + "loop = true\ntrack = [{instrument = 'sine', notes = '$a', reverb = 0.5}]")[0];
    // The phrase lasts 4 beats, one second at tempo 240. The middle one of three already carries
    // the reverb of the one before, so the loop must have its own tail folded into its start to
    // match.
    const auto thrice = Bake(common + "track = [{instrument = 'sine', notes = '$a*3', reverb = 0.5}]")[0];

    ASSERT_EQ(loop.size(), bake::Samples(1));
    for (std::size_t i = 0; i < loop.size(); ++i)
        ASSERT_NEAR(loop[i], thrice[loop.size() + i], 0.002) << "sample " << i;
}

}  // namespace
