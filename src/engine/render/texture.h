#pragma once

#include <cstdint>
#include <filesystem>
#include <future>
#include <vector>

#include "engine/render/image.h"

namespace engine {

/// A picture that can be drawn. The renderer uploads it when it is first needed.
class Texture {
public:
    enum class Filter { Point, Bilinear, Trilinear };

    Filter filter = Filter::Bilinear;

    /// Rows of a picture in a file of their own, `height` of them. A tall picture is kept in several bands,
    /// one under the other, so that they can be decoded at once.
    struct Band {
        std::filesystem::path file;
        int height = 0;
    };

    explicit Texture(Image image);

    /// A picture that stays in its files until it is drawn, so that a game without a window never reads it.
    /// Rows beyond the bands' own are transparent. Throws when the bands are taller than `height`.
    Texture(std::vector<Band> bands, int width, int height);

    Texture(const Texture&) = delete;

    int Width() const { return image.width; }
    int Height() const { return image.height; }

    /// Never the same for two textures, even when one takes the other's place in memory.
    uint64_t Id() const { return id; }

    /// Empty for a picture made in memory.
    const std::vector<Band>& Bands() const { return bands; }

    /// The bands' rows, or the picture's own. Throws when a band cannot be read.
    Image Pixels() const;

    /// Starts reading the bands on threads of their own, for `Pixels` to find read: for a picture that is
    /// drawn at once, such as the main sheet while the window opens.
    void Prefetch() const;

private:
    Image Read() const;
    void ReadBand(const Band& band, Image& whole, int top) const;

    static inline uint64_t lastId = 0;

    uint64_t id = ++lastId;
    std::vector<Band> bands;
    Image image;
    mutable std::future<Image> prefetched;
};

}  // namespace engine
