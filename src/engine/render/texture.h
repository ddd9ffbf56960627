#pragma once

#include <cstdint>
#include <filesystem>
#include <future>

#include "engine/render/image.h"

namespace engine {

/// A picture that can be drawn. The renderer uploads it when it is first needed.
class Texture {
public:
    enum class Filter { Point, Bilinear, Trilinear };

    Filter filter = Filter::Bilinear;

    explicit Texture(Image image);

    /// A picture that stays in its file until it is drawn, so that a game without a window never reads it.
    /// Rows beyond the file's own are transparent.
    Texture(std::filesystem::path file, int width, int height);

    Texture(const Texture&) = delete;

    int Width() const { return image.width; }
    int Height() const { return image.height; }

    /// Never the same for two textures, even when one takes the other's place in memory.
    uint64_t Id() const { return id; }

    /// Throws when its file cannot be read.
    Image Pixels() const;

    /// Starts reading the file on a thread of its own, for `Pixels` to find read: for a picture that is
    /// drawn at once, such as the main sheet while the window opens.
    void Prefetch() const;

private:
    Image Read() const;

    static inline uint64_t lastId = 0;

    uint64_t id = ++lastId;
    std::filesystem::path file;
    Image image;
    mutable std::future<Image> prefetched;
};

}  // namespace engine
