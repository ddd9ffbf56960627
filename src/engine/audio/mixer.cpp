/*
 * Plays WAV clips through OpenAL on a fixed pool of sources that are reused. The outer methods
 * take lengths from the file headers and remember them, so timing and missing-clip faults work
 * without a device. What must be heard then passes `IsAudible` and goes to `Device`. The device
 * opens on another thread and `IsOpen` blocks until that is done, so OpenAL calls from outside
 * `Open` have to come after it.
 */
#include "engine/audio/mixer.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>
#include <SDL.h>
#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <future>

#include "engine/device/log.h"

namespace engine {
namespace {

using Clock = std::chrono::steady_clock;

constexpr int kVoiceCount = 24;
/// The ear takes two starts closer than this for one louder sound.
constexpr std::chrono::milliseconds kRepeatGap{30};

/// Reads the length from the plain 44-byte header that the sound baker writes.
std::optional<float> ReadLength(const std::filesystem::path& file) {
    // The fields fall on their header offsets without padding: 28 + 4 + 4 + 4 + 4 = 44 bytes.
    struct {
        char riffAndFormat[28];
        std::uint32_t bytesPerSecond;
        char sampleLayout[4];
        char dataTag[4];
        std::uint32_t dataBytes;
    } header{};
    std::ifstream in(file, std::ios::binary);
    in.read(reinterpret_cast<char*>(&header), sizeof header);
    // An absent file or one shorter than the header fails the stream, and a rate of 0 is refused
    // because it is the divisor below.
    if (!in || std::string_view(header.dataTag, sizeof header.dataTag) != "data" || !header.bytesPerSecond)
        return std::nullopt;
    // 176400 bytes at 88200 a second make 2 seconds. The header is little-endian, so the swap
    // matters only on big-endian machines.
    return static_cast<float>(SDL_SwapLE32(header.dataBytes)) / SDL_SwapLE32(header.bytesPerSecond);
}

void IgnoreAlsaError(const char*, int, const char*, int, const char*, ...) {}

/// OpenAL and the ALSA library under it print a page of complaints on a machine with no sound card.
void HushDrivers() {
    // A level that is already set in the environment wins.
    setenv("ALSOFT_LOGLEVEL", "0", /*overwrite=*/0);

    // Loaded for good, or the handler would be forgotten before OpenAL loads the library.
    static void* const alsa = SDL_LoadObject("libasound.so.2");
    // Looked up at run time, so a machine without the ALSA library just skips this.
    if (void* setHandler = alsa ? SDL_LoadFunction(alsa, "snd_lib_error_set_handler") : nullptr)
        reinterpret_cast<int (*)(decltype(&IgnoreAlsaError))>(setHandler)(IgnoreAlsaError);
}

}  // namespace

/// The OpenAL side of the mixer: the device, a buffer for each clip and the pool of voices.
class Mixer::Device {
public:
    Device() {
        HushDrivers();
        // The thread writes `handle`, `context` and `channels`, so the other methods may touch
        // them only once `IsOpen` has returned.
        opened = std::async(std::launch::async, [this] { return Open(); });
    }

    ~Device() {
        // Waits for the opening thread, so nothing is torn down while `Open` still runs.
        if (IsOpen()) {
            // Sources go before buffers, because OpenAL refuses to delete a buffer that is
            // attached to a source.
            for (const Channel& channel : channels)
                alDeleteSources(1, &channel.source);
            for (const auto& [file, buffer] : buffers)
                alDeleteBuffers(1, &buffer);
            alcMakeContextCurrent(nullptr);
            alcDestroyContext(context);
        }
        // Tested apart from `IsOpen`, since the device may have opened although its context
        // failed.
        if (handle)
            alcCloseDevice(handle);
    }

    /// Waits for the opening to finish.
    bool IsOpen() const { return opened.get(); }

    Voice Play(const std::filesystem::path& file, const Playback& playback) {
        const ALuint buffer = Buffer(file);
        if (buffer == AL_NONE || (!playback.loop && JustStarted(buffer)))
            return 0;
        Channel* channel = TakeChannel();
        if (!channel)
            return 0;

        // The new number replaces the old owner's, so a late `Stop` from that owner no longer
        // finds this channel.
        const ALuint source = channel->source;
        *channel = {source, buffer, ++lastVoice, playback.loop, Clock::now()};
        // A channel taken from a one-shot is still playing, and OpenAL rejects a new buffer in
        // that state.
        alSourceStop(source);
        alSourcei(source, AL_BUFFER, static_cast<ALint>(buffer));
        // OpenAL rejects a negative value, which would leave the setting of the channel's previous
        // clip in force.
        alSourcef(source, AL_GAIN, std::max(playback.volume, 0.0f));
        alSourcef(source, AL_PITCH, std::max(playback.pitch, 0.0f));
        alSourcei(source, AL_LOOPING, playback.loop);
        alSourcePlay(source);
        return channel->voice;
    }

    void Stop(Voice voice) {
        if (auto channel = std::ranges::find(channels, voice, &Channel::voice); channel != channels.end())
            alSourceStop(channel->source);
    }

    void SetPaused(bool paused) {
        if (paused)
            alcDevicePauseSOFT(handle);
        else
            alcDeviceResumeSOFT(handle);
    }

private:
    /// A place in the pool, and the voice that had it last.
    struct Channel {
        ALuint source = AL_NONE;
        ALuint buffer = AL_NONE;
        Voice voice = 0;
        bool loop = false;
        Clock::time_point start;

        bool IsPlaying() const {
            ALint state = AL_STOPPED;
            alGetSourcei(source, AL_SOURCE_STATE, &state);
            return state == AL_PLAYING;
        }
    };

    bool Open() {
        // The clips are finished mixes: headphone virtualisation would only colour them.
        constexpr ALCint kAttributes[] = {ALC_HRTF_SOFT, ALC_FALSE, 0};
        handle = alcOpenDevice(nullptr);
        context = handle ? alcCreateContext(handle, kAttributes) : nullptr;
        if (!context)
            return false;
        alcMakeContextCurrent(context);
        for (Channel& channel : channels) {
            alGenSources(1, &channel.source);
            alSourcei(channel.source, AL_DIRECT_CHANNELS_SOFT, AL_TRUE);
        }
        return true;
    }

    ALuint Buffer(const std::filesystem::path& file) {
        // A failed load stays in the map as `AL_NONE`, so a bad file is read and logged once.
        auto [entry, isNew] = buffers.try_emplace(file, AL_NONE);
        if (isNew)
            entry->second = Load(file);
        return entry->second;
    }

    static ALuint Load(const std::filesystem::path& file) {
        SDL_AudioSpec wave;
        Uint8* samples = nullptr;
        Uint32 bytes = 0;
        ALuint buffer = AL_NONE;
        // Only 16-bit samples in the machine's byte order, mono or stereo, match the formats
        // passed below.
        if (SDL_LoadWAV(file.c_str(), &wave, &samples, &bytes) && wave.format == AUDIO_S16SYS &&
            wave.channels <= 2) {
            alGenBuffers(1, &buffer);
            alBufferData(buffer, wave.channels == 2 ? AL_FORMAT_STEREO16 : AL_FORMAT_MONO16, samples,
                         static_cast<ALsizei>(bytes), wave.freq);
        } else {
            Log::Fault(fmt::format("unreadable sound: {}", file.stem().string()));
        }
        // OpenAL has copied the samples by now. After a failed load the pointer is null, which SDL
        // accepts.
        SDL_FreeWAV(samples);
        return buffer;
    }

    bool JustStarted(ALuint buffer) const {
        // With a gap of 30 ms, a start 10 ms ago blocks the new one and a start 40 ms ago does
        // not. A sound that has already stopped never blocks.
        const auto since = Clock::now() - kRepeatGap;
        return std::ranges::any_of(channels, [&](const Channel& channel) {
            return channel.buffer == buffer && channel.start > since && channel.IsPlaying();
        });
    }

    /// An idle channel, else the oldest one-shot's, else null.
    Channel* TakeChannel() {
        Channel* oldest = nullptr;
        for (Channel& channel : channels) {
            if (!channel.IsPlaying())
                return &channel;
            // Voice numbers rise with each start, so the lowest is the oldest. When all 24
            // channels hold playing loops the result is null.
            if (!channel.loop && (!oldest || channel.voice < oldest->voice))
                oldest = &channel;
        }
        return oldest;
    }

    ALCdevice* handle = nullptr;
    ALCcontext* context = nullptr;
    std::array<Channel, kVoiceCount> channels;
    std::map<std::filesystem::path, ALuint> buffers;
    Voice lastVoice = 0;
    // Shared, because `IsOpen` reads the result many times and a plain future gives it only once.
    std::shared_future<bool> opened;
};

Mixer::Mixer(std::filesystem::path soundDir, Output output)
    : soundDir(std::move(soundDir)),
      device(output == Output::Device ? std::make_unique<Device>() : nullptr) {}

Mixer::~Mixer() = default;

Mixer::Voice Mixer::Play(std::string_view clip, const Playback& playback) {
    // Asked before `IsAudible`, so that a missing clip is logged on a silent mixer too.
    const bool playable = Length(clip) > 0;
    return playable && IsAudible() ? device->Play(File(clip), playback) : 0;
}

void Mixer::Stop(Voice voice) {
    // Unused channels hold voice 0, so 0 must not reach the search.
    if (voice != 0 && IsAudible())
        device->Stop(voice);
}

float Mixer::Length(std::string_view clip) {
    const std::optional<float> length = FindLength(clip);
    if (!length)
        Log::Fault(fmt::format("missing sound: {}", clip));
    return length.value_or(0);
}

bool Mixer::Has(std::string_view clip) {
    return FindLength(clip).has_value();
}

void Mixer::SetPaused(bool paused) {
    if (IsAudible())
        device->SetPaused(paused);
}

std::filesystem::path Mixer::File(std::string_view clip) const {
    return soundDir / fmt::format("{}.wav", clip);
}

std::optional<float> Mixer::FindLength(std::string_view clip) {
    auto entry = lengths.find(clip);
    // A failed read is remembered as well, so each clip's header is read once and a file added
    // later goes unnoticed.
    if (entry == lengths.end())
        entry = lengths.emplace(clip, ReadLength(File(clip))).first;
    return entry->second;
}

bool Mixer::IsAudible() const {
    // The first call may wait for the background opening; a silent mixer has no device and never
    // waits.
    return device && device->IsOpen();
}

}  // namespace engine
