#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "framework/basic/picture/texture_custom.h"

namespace Harrow::Assets {

/// A list of files that stay bytes until one is asked for as a picture.
struct TextResource {
    std::vector<engine::RawResource> asset;

    /// A new texture from the first file of that name, or null.
    std::shared_ptr<engine::Texture> GetTexture2D(std::string_view name) const {
        for (const engine::RawResource& resource : asset) {
            if (resource.name == name)
                return TextureCustom::ToTexture2D(&resource, TextureCustom::Filter::Trilinear);
        }
        return nullptr;
    }
};

}  // namespace Harrow::Assets
