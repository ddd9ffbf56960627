#pragma once

#include <cstdint>
#include <iterator>

namespace engine {

/// A stream of random numbers that is the same for one seed on every machine, which the standard library's
/// distributions do not promise.
class RandomStream {
public:
    explicit constexpr RandomStream(uint64_t seed) : state(seed) {}

    uint64_t Next() {
        uint64_t bits = state += 0x9e3779b97f4a7c15;
        bits = (bits ^ (bits >> 30)) * 0xbf58476d1ce4e5b9;
        bits = (bits ^ (bits >> 27)) * 0x94d049bb133111eb;
        return bits ^ (bits >> 31);
    }

    /// A whole number from `low` up to, but without, `high`; `low` when there is none.
    int Range(int low, int high) {
        if (high <= low)
            return low;
        const auto count = static_cast<uint64_t>(int64_t{high} - low);
        return static_cast<int>(low + static_cast<int64_t>(Next() % count));
    }

    float Range(float low, float high) {
        constexpr int kBits = 24;  // As many as a float holds.
        return low + (high - low) * static_cast<float>(Next() >> (64 - kBits)) / (1 << kBits);
    }

    /// One element of a list that is not empty.
    template <class List>
    auto Pick(const List& list) {
        return list[static_cast<size_t>(Range(0, static_cast<int>(std::size(list))))];
    }

private:
    uint64_t state;
};

/// The game's stream, seeded by the `Runtime`. What is only drawn, such as a particle, keeps its own.
inline RandomStream& Random() {
    static RandomStream stream(0);
    return stream;
}

/// For draws whose moment depends on the network. They must not shift the game's stream.
inline RandomStream& SideRandom() {
    static RandomStream stream(0);
    return stream;
}

}  // namespace engine
