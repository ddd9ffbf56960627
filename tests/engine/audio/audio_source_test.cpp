/*
 * Steps the engine's clock to check when an AudioSource counts as playing, from its delay, clip
 * length, pitch and loop.
 */
#include "support/engine_test.h"

namespace {

using namespace engine;

class AudioSourceTest : public support::EngineTest {
protected:
    /// How long it goes on playing, in seconds, up to five.
    double PlayOut() {
        const double start = Time::SinceStart();
        // The limit of five seconds is what ends the wait for a looping source.
        while (source.IsPlaying() && Time::SinceStart() - start < 5)
            Step();
        return Time::SinceStart() - start;
    }

    AudioSource& source = Object::Create("source").Add<AudioSource>("window_open");
};

TEST_F(AudioSourceTest, ItPlaysForItsDelayAndItsLengthAtItsPitch) {
    const float length = Audio::Current().Length(source.clip);
    ASSERT_GT(length, 0);
    source.Play();
    EXPECT_NEAR(PlayOut(), length, Time::kDelta);

    source.playback.pitch = 0.5f;
    source.PlayAfter(1);
    // One second of delay, then the clip at half speed, which takes twice its length.
    EXPECT_NEAR(PlayOut(), 1 + 2 * length, Time::kDelta);

    source.playback.loop = true;
    source.Play();
    EXPECT_GE(PlayOut(), 5);
    // A clone of a playing source starts out silent.
    EXPECT_FALSE(source.object().Clone().Get<AudioSource>()->IsPlaying());
    source.Stop();
    EXPECT_FALSE(source.IsPlaying());
}

TEST_F(AudioSourceTest, StoppingCancelsADelayedStart) {
    source.PlayAfter(0.5f);
    source.Stop();
    source.clip = "missing";  // Starting it would be a fault.
    Step(60);
    EXPECT_EQ(TakeFaults(), Lines{});
}

}  // namespace
