#pragma once

#include <cstdint>
#include <string_view>

namespace engine {

/// A set of layers, one bit each.
using LayerMask = uint32_t;

/// The group that an object's colliders belong to, for casts and contacts.
class Layer {
public:
    static constexpr int kCount = 32;

    /// The layer "Default".
    Layer() = default;

    /// The layer of that name, which exists from its first mention.
    static Layer Named(std::string_view name);

    int Index() const { return index; }
    LayerMask Mask() const { return LayerMask{1} << index; }

    bool operator==(const Layer&) const = default;

private:
    uint8_t index = 0;
};

}  // namespace engine
