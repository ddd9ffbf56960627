/*
 * Builds a WAV file in memory, header first and then the samples, with `put` laying down each
 * number lowest byte first, and writes it in one go.
 */
#include "bake/sound/wav.h"

#include <cstdint>
#include <fstream>
#include <stdexcept>
#include <string>

namespace bake {

void WriteWav(const std::filesystem::path& file, const Stereo& sound) {
    constexpr int kPcm = 1, kChannels = 2, kSampleBytes = 2, kFrameBytes = kChannels * kSampleBytes;
    constexpr int kFormatBytes = 16, kHeaderRest = 36;
    constexpr int kBytesPerSecond = kSampleRate * kFrameBytes, kSampleBits = 8 * kSampleBytes;
    const std::size_t dataBytes = sound[0].size() * kFrameBytes;

    std::string bytes;
    const auto put = [&](std::uint64_t number, int size) {
        for (int i = 0; i < size; ++i)
            bytes += static_cast<char>(number >> (8 * i));
    };
    bytes += "RIFF";
    // The size counts what follows it: one second has 44100 * 4 = 176400 data bytes, so 176436
    // stands here.
    put(kHeaderRest + dataBytes, 4);
    bytes += "WAVEfmt ";
    put(kFormatBytes, 4);
    put(kPcm, 2);
    put(kChannels, 2);
    put(kSampleRate, 4);
    put(kBytesPerSecond, 4);
    put(kFrameBytes, 2);
    put(kSampleBits, 2);
    bytes += "data";
    put(dataBytes, 4);
    for (std::size_t i = 0; i < sound[0].size(); ++i) {
        // Channels alternate within a frame. The first one sets the count, so both must be equally
        // long.
        for (const Signal& channel : sound)
            put(std::lround(channel[i] * INT16_MAX), kSampleBytes);
    }

    std::ofstream out(file, std::ios::binary);
    // The flush makes a failed write show here.
    if (!(out << bytes << std::flush))
        throw std::runtime_error("cannot write " + file.string());
}

}  // namespace bake
