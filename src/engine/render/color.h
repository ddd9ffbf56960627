#pragma once

#include <cstdint>

namespace engine {

/// Red, green, blue and opacity, each from 0 to 1. White unless it is told otherwise.
struct Color {
    float r = 1;
    float g = 1;
    float b = 1;
    float a = 1;

    /// An opaque colour from 0xRRGGBB.
    static constexpr Color Hex(uint32_t rgb) {
        const auto channel = [rgb](int shift) { return static_cast<float>((rgb >> shift) & 0xff) / 255; };
        return {channel(16), channel(8), channel(0)};
    }

    static constexpr Color Mix(Color from, Color to, float t) {
        const auto mix = [t](float low, float high) { return low + (high - low) * t; };
        return {mix(from.r, to.r), mix(from.g, to.g), mix(from.b, to.b), mix(from.a, to.a)};
    }

    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }

    constexpr Color operator*(Color tint) const { return {r * tint.r, g * tint.g, b * tint.b, a * tint.a}; }
    bool operator==(const Color&) const = default;
};

inline constexpr Color kWhite{1, 1, 1};
inline constexpr Color kGrey{0.5f, 0.5f, 0.5f};
inline constexpr Color kBlack{0, 0, 0};

}  // namespace engine
