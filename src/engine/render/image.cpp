#include "engine/render/image.h"

#include <SDL_image.h>
#include <malloc.h>
#include <stb_image.h>

#include <algorithm>
#include <array>
#include <memory>
#include <stdexcept>

namespace engine {
namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;
using Stream = std::unique_ptr<SDL_RWops, decltype(&SDL_RWclose)>;

Surface Own(SDL_Surface* surface) {
    return {surface, &SDL_FreeSurface};
}

Surface Wrap(const Image& image) {
    return Own(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint8_t*>(image.bytes.data()), image.width,
                                                  image.height, 32, image.Pitch(), SDL_PIXELFORMAT_RGBA32));
}

/// Asks the header alone, because a file of a few kilobytes can unpack to gigabytes.
bool FitsWithin(std::string_view file, int largestSide) {
    int width = 0;
    int height = 0;
    return stbi_info_from_memory(reinterpret_cast<const stbi_uc*>(file.data()), static_cast<int>(file.size()),
                                 &width, &height, nullptr) &&
           std::max(width, height) <= largestSide;
}

}  // namespace

Image Image::OfSize(int width, int height) {
    return {width, height,
            std::vector<uint8_t>(static_cast<size_t>(width) * static_cast<size_t>(height) * kPixelBytes)};
}

void Image::PrepareDecoders() {
    // The decoders load themselves on first use, which two threads must not do at once.
    IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG);
#ifdef __GLIBC__
    // A decoded band is megabytes, made and freed on a thread of its own. With the threshold fixed, such a
    // buffer goes back to the system when it is freed, instead of staying in that thread's heap for good.
    constexpr int kOwnMappingBytes = 1 << 20;
    mallopt(M_MMAP_THRESHOLD, kOwnMappingBytes);
#endif
}

std::optional<Image> Image::Decode(std::string_view file, int largestSide) {
    const Stream stream(SDL_RWFromConstMem(file.data(), static_cast<int>(file.size())), &SDL_RWclose);
    if (!stream || !(IMG_isPNG(stream.get()) || IMG_isJPG(stream.get())) || !FitsWithin(file, largestSide))
        return std::nullopt;
    const Surface decoded = Own(IMG_Load_RW(stream.get(), SDL_FALSE));
    if (!decoded)
        return std::nullopt;

    Image image = OfSize(decoded->w, decoded->h);
    SDL_SetSurfaceBlendMode(decoded.get(), SDL_BLENDMODE_NONE);
    SDL_BlitSurface(decoded.get(), nullptr, Wrap(image).get(), nullptr);
    return image;
}

Image Image::Placeholder() {
    constexpr int kSide = 8;
    constexpr int kSquare = 2;
    constexpr std::array<uint8_t, kPixelBytes> kColors[] = {{255, 0, 255, 255}, {0, 0, 0, 255}};
    Image image = OfSize(kSide, kSide);
    for (int y = 0; y < kSide; ++y) {
        for (int x = 0; x < kSide; ++x)
            std::ranges::copy(kColors[(x / kSquare + y / kSquare) % 2], image.At(x, y));
    }
    return image;
}

std::string Image::EncodePng() const {
    // Room for the worst case: pixels that do not compress, a filter byte a row, and the chunks around them.
    std::string file(bytes.size() + bytes.size() / 8 + static_cast<size_t>(height) + 1024, '\0');
    const Stream stream(SDL_RWFromMem(file.data(), static_cast<int>(file.size())), &SDL_RWclose);
    const Surface surface = Wrap(*this);
    if (!surface || IMG_SavePNG_RW(surface.get(), stream.get(), SDL_FALSE) != 0)
        throw std::runtime_error(std::string("cannot encode a picture: ") + SDL_GetError());
    file.resize(static_cast<size_t>(SDL_RWtell(stream.get())));
    return file;
}

}  // namespace engine
