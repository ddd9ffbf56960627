#include "framework/basic/picture/texture_custom.h"

namespace Harrow {

TextureCustom::Result TextureCustom::BytesToTexture2D(std::string_view bytes, TextureFormat textureFormat,
                                                      Filter filterMode) {
    using engine::Image;
    if (bytes.empty())
        return nullptr;

    Image image = Image::Decode(bytes).value_or(Image::Placeholder());
    if (textureFormat == TextureFormat::RGB24) {
        for (size_t alpha = Image::kPixelBytes - 1; alpha < image.bytes.size(); alpha += Image::kPixelBytes)
            image.bytes[alpha] = UINT8_MAX;
    }
    auto texture = std::make_shared<engine::Texture>(std::move(image));
    texture->filter = filterMode;
    return texture;
}

}  // namespace Harrow
