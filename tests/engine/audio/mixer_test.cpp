/*
 * Checks the mixer by listening to it. Tones of known frequency are written as clips, OpenAL's
 * device is turned into a file, and the strength of each frequency is measured in what gets
 * recorded. RecordOutput must come before the mixer that uses the device is created.
 */
#include "engine/audio/mixer.h"

#include <fmt/format.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <chrono>
#include <complex>
#include <cstdlib>
#include <fstream>
#include <thread>

#include "bake/sound/wav.h"
#include "engine/device/log.h"
#include "support/temp_dir.h"

namespace {

using namespace std::chrono_literals;
using engine::Mixer;

// WriteTone multiplies by it and Hear divides by it, so the two must agree. Ten such tones fit
// before the sum reaches full scale.
constexpr double kToneLevel = 0.1;

class MixerTest : public testing::Test {
protected:
    void WriteTone(const std::string& clip, double hertz, double seconds) {
        bake::Signal tone(bake::Samples(seconds));
        for (std::size_t i = 0; i < tone.size(); ++i)
            tone[i] =
                static_cast<float>(kToneLevel * std::sin(2 * bake::kPi * hertz * i / bake::kSampleRate));
        bake::WriteWav(dir / (clip + ".wav"), {tone, tone});
    }

    /// Makes OpenAL's device a file. It reads its settings once in a process.
    void RecordOutput() {
        std::ofstream(dir / "openal.conf") << "frequency=44100\nchannels=stereo\nsample-type=float32\n"
                                           << "[wave]\nfile=" << recording.string() << "\n";
        setenv("ALSOFT_CONF", (dir / "openal.conf").c_str(), 1);
        setenv("ALSOFT_DRIVERS", "wave", 1);
    }

    /// How strong a frequency is in what the device plays next; one tone at full volume is 1.
    double Hear(double hertz) {
        using Frame = std::array<float, 2>;
        // A tenth of a second holds whole cycles of the tones measured, 80 at 800 Hz and 150 at
        // 1500 Hz, so one hardly shows in the reading of another.
        std::vector<Frame> frames(bake::Samples(0.1));
        const std::size_t bytes = frames.size() * sizeof(Frame);
        // Skips one window past the present end of the file, so that sound mixed before the call
        // is not measured.
        const std::size_t start = file_size(recording) + bytes;
        while (file_size(recording) < start + bytes)
            std::this_thread::sleep_for(10ms);
        std::ifstream(recording, std::ios::binary)
            .seekg(static_cast<std::streamoff>(start))
            .read(reinterpret_cast<char*>(frames.data()), static_cast<std::streamsize>(bytes));

        // Correlates the left channel with a single frequency. A tone of amplitude A sums to about
        // A times half the frames, which the factor 2 and the divisions turn back into a volume.
        std::complex<double> sum;
        for (std::size_t i = 0; i < frames.size(); ++i)
            sum += std::polar(1.0, 2 * bake::kPi * hertz * i / bake::kSampleRate) * double{frames[i][0]};
        return 2 * std::abs(sum) / frames.size() / kToneLevel;
    }

    support::TempDir dir;
    const std::filesystem::path recording = dir / "recording";
};

TEST_F(MixerTest, KnowsItsClipsWhenSilent) {
    WriteTone("pop", 440, 0.25);
    // The log is shared by the whole process, so earlier faults would spoil the exact list below.
    engine::Log::ClearFaults();
    Mixer mixer(dir.Path(), Mixer::Output::Silent);

    EXPECT_TRUE(mixer.Has("pop"));
    EXPECT_FALSE(mixer.Has("absent"));
    EXPECT_FLOAT_EQ(mixer.Length("pop"), 0.25f);
    mixer.Play("pop", {});
    mixer.Play("misspelt", {});
    EXPECT_THAT(engine::Log::Faults(), testing::ElementsAre("missing sound: misspelt"));
}

TEST_F(MixerTest, SharesItsVoicesWithoutLosingTheMusic) {
    WriteTone("music", 400, 0.05);
    WriteTone("pop", 1500, 20);
    WriteTone("bell", 3000, 20);
    RecordOutput();
    Mixer mixer(dir.Path(), Mixer::Output::Device);

    const Mixer::Voice music = mixer.Play("music", {.volume = 0.5f, .pitch = 2, .loop = true});
    ASSERT_NE(music, 0u);
    // The 400 Hz clip at pitch 2 is heard at 800 Hz, at half volume.
    EXPECT_NEAR(Hear(800), 0.5, 0.05);

    const auto burstStart = std::chrono::steady_clock::now();
    int started = 0;
    for (int i = 0; i < 100; ++i)
        started += mixer.Play("pop", {}) != 0;
    // Allows the first start and one more for every 30 ms the loop took.
    EXPECT_LE(started, 1 + (std::chrono::steady_clock::now() - burstStart) / 30ms)
        << "a burst does not stack up";
    EXPECT_GT(Hear(1500), 0.5);

    // A tone of 0 Hz is silence, so these clips take up voices without being heard. At pitch 0.1
    // the two seconds last twenty.
    WriteTone("hush", 0, 2);
    for (int i = 0; i < 40; ++i) {
        // Forty names for one file, since repeats of a single clip would be held back as the burst
        // was.
        create_symlink(dir / "hush.wav", dir / fmt::format("hush{}.wav", i));
        mixer.Play(fmt::format("hush{}", i), {.pitch = 0.1f});
    }
    mixer.Play("bell", {});
    EXPECT_NEAR(Hear(1500), 0, 0.05) << "the oldest one-shot gives way";
    EXPECT_NEAR(Hear(3000), 1, 0.05) << "the newest is heard";
    EXPECT_NEAR(Hear(800), 0.5, 0.05) << "the loop is kept";

    mixer.Stop(music);
    EXPECT_NEAR(Hear(800), 0, 0.05);
}

}  // namespace
