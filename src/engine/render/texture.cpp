/*
 * Holds a picture either as pixels or as a list of band files, which are decoded in parallel, one
 * task to a band, into a single image. `Prefetch` starts that work early, and `Pixels` takes its
 * result or else reads on the spot.
 */
#include "engine/render/texture.h"

#include <algorithm>
#include <stdexcept>

#include "engine/storage/file.h"

namespace engine {
namespace {

int RowsOf(const std::vector<Texture::Band>& bands) {
    int rows = 0;
    for (const Texture::Band& band : bands)
        rows += band.height;
    return rows;
}

}  // namespace

Texture::Texture(Image image) : image(std::move(image)) {}

Texture::Texture(std::vector<Band> bands, int width, int height)
    : bands(std::move(bands)), image{width, height} {
    if (this->bands.empty() || RowsOf(this->bands) > height)
        throw std::runtime_error("a picture's bands must fill at most its " + std::to_string(height) +
                                 " rows");
}

Image Texture::Pixels() const {
    if (bands.empty())
        return image;
    // `get` empties the future, so a prefetched result serves one call; the next one reads the
    // files again.
    if (prefetched.valid())
        return prefetched.get();
    Image::PrepareDecoders();
    return Read();
}

void Texture::Prefetch() const {
    if (bands.empty() || prefetched.valid())
        return;
    Image::PrepareDecoders();
    // The task uses `this`. Destroying the future waits for it, and as the last member it goes
    // before the bands and the size.
    prefetched = std::async(std::launch::async, [this] { return Read(); });
}

Image Texture::Read() const {
    Image whole = Image::OfSize(Width(), RowsOf(bands));
    std::vector<std::future<void>> reading;
    int top = 0;
    for (const Band& band : bands) {
        reading.push_back(
            std::async(std::launch::async, &Texture::ReadBand, this, std::cref(band), std::ref(whole), top));
        top += band.height;
    }
    // Each waits for its band, and a damaged one throws; the others are waited for as they are dropped.
    for (std::future<void>& band : reading)
        band.get();
    return whole;
}

// Bands write to separate rows, so they need no lock: heights 100 and 50 start at rows 0 and 100.
void Texture::ReadBand(const Band& band, Image& whole, int top) const {
    const std::optional<Image> decoded = Image::Decode(ReadFile(band.file), std::max(Width(), Height()));
    if (!decoded || decoded->width != Width() || decoded->height != band.height)
        throw std::runtime_error(band.file.string() + " is damaged; build or install the game again");
    std::ranges::copy(decoded->bytes, whole.At(0, top));
}

}  // namespace engine
