#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/render/texture.h"
#include "engine/scene/object.h"

namespace Harrow::Assets {

/// A list of named things of the engine, textures among them.
struct ObjectPool {
    struct Entry {
        std::string name;
        std::variant<std::shared_ptr<engine::Texture>, engine::Ref<engine::Object>> value;
    };

    std::vector<Entry> asset;

    /// The first texture of that name, or null.
    std::shared_ptr<engine::Texture> GetTexture2D(std::string_view name) const {
        for (const Entry& entry : asset) {
            const auto* texture = std::get_if<std::shared_ptr<engine::Texture>>(&entry.value);
            if (entry.name == name && texture && *texture)
                return *texture;
        }
        return nullptr;
    }
};

}  // namespace Harrow::Assets
