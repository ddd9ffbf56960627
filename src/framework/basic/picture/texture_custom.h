#pragma once

#include <memory>
#include <string_view>

#include "engine/device/resources.h"
#include "engine/render/texture.h"

namespace Harrow {

/// The channels that a texture keeps. Their order is the renderer's business, so only alpha makes a
/// difference.
enum class TextureFormat { RGBA32, ARGB32, RGB24 };

/// Textures from PNG and JPEG files. No bytes give null; bytes that are no picture give the placeholder.
class TextureCustom {
public:
    using Filter = engine::Texture::Filter;
    using Result = std::shared_ptr<engine::Texture>;

    static Result BytesToTexture2D(std::string_view bytes, TextureFormat textureFormat, Filter filterMode);
    static Result BytesToTexture2D(std::string_view bytes, Filter filterMode) {
        return BytesToTexture2D(bytes, TextureFormat::RGBA32, filterMode);
    }

    static Result ToTexture2D(const engine::RawResource* resource, TextureFormat textureFormat,
                              Filter filterMode) {
        return resource ? BytesToTexture2D(resource->bytes, textureFormat, filterMode) : nullptr;
    }
    static Result ToTexture2D(const engine::RawResource* resource, Filter filterMode) {
        return ToTexture2D(resource, TextureFormat::RGBA32, filterMode);
    }
    static Result TextResourceToTexture2D(const engine::RawResource* resource, Filter filterMode) {
        return ToTexture2D(resource, filterMode);
    }
    static Result BytesToTexture2D(const engine::RawResource* resource, Filter filterMode) {
        return ToTexture2D(resource, filterMode);
    }
};

/// The same for bytes, always with alpha: the format that it is given makes no difference.
class ByteCustom {
public:
    static TextureCustom::Result ToTexture2D(
        std::string_view bytes, TextureFormat = TextureFormat::ARGB32,
        TextureCustom::Filter filterMode = TextureCustom::Filter::Trilinear) {
        return TextureCustom::BytesToTexture2D(bytes, TextureFormat::ARGB32, filterMode);
    }
};

}  // namespace Harrow
