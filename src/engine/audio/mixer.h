#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

/// Plays the clips of one folder, `<clip>.wav`, each loaded when it is first played. Without a sound device
/// everything works and nothing is heard. A missing clip is a fault, heard or not.
class Mixer {
public:
    enum class Output { Device, Silent };

    /// One playing of a clip. 0 is none, and one that has ended is harmless.
    using Voice = std::uint32_t;

    struct Playback {
        float volume = 1;
        float pitch = 1;  ///< A ratio of speed: 2 is an octave up.
        bool loop = false;
    };

    /// Returns at once: the device opens in the background while the game loads.
    Mixer(std::filesystem::path soundDir, Output output);
    ~Mixer();

    /// When every voice is busy the oldest one-shot gives way; a loop never does. A one-shot that has only
    /// just started is not started again, so a hundred bubbles bursting together are as loud as one.
    Voice Play(std::string_view clip, const Playback& playback);
    void Stop(Voice voice);

    /// In seconds at pitch 1; 0 for a missing clip.
    float Length(std::string_view clip);
    bool Has(std::string_view clip);

    /// Holds every voice where it is and lets the device sleep.
    void SetPaused(bool paused);

private:
    class Device;

    std::filesystem::path File(std::string_view clip) const;
    std::optional<float> FindLength(std::string_view clip);
    bool IsAudible() const;

    std::filesystem::path soundDir;
    std::map<std::string, std::optional<float>, std::less<>> lengths;
    std::unique_ptr<Device> device;
};

}  // namespace engine
