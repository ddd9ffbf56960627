#include "engine/render/texture.h"

#include <algorithm>
#include <stdexcept>

#include "engine/storage/file.h"

namespace engine {

Texture::Texture(Image image) : image(std::move(image)) {}

Texture::Texture(std::filesystem::path file, int width, int height)
    : file(std::move(file)), image{width, height} {}

Image Texture::Pixels() const {
    if (file.empty())
        return image;
    return prefetched.valid() ? prefetched.get() : Read();
}

void Texture::Prefetch() const {
    if (file.empty() || prefetched.valid())
        return;
    Image::PrepareDecoders();
    prefetched = std::async(std::launch::async, [this] { return Read(); });
}

Image Texture::Read() const {
    std::optional<Image> decoded = Image::Decode(ReadFile(file), std::max(Width(), Height()));
    if (!decoded || decoded->width != Width() || decoded->height > Height())
        throw std::runtime_error(file.string() + " is damaged; build or install the game again");
    return std::move(*decoded);
}

}  // namespace engine
