/*
 * Gives each layer name a fixed index, in order of first mention.
 */
#include "engine/scene/layer.h"

#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

namespace engine {

Layer Layer::Named(std::string_view name) {
    static std::vector<std::string> names{"Default"};

    const auto index = static_cast<size_t>(std::ranges::find(names, name) - names.begin());
    // An unknown name gets the next index: with 32 names held that is 32, and it throws.
    if (index == kCount)
        throw std::length_error("no room for the layer " + std::string(name));
    if (index == names.size())
        names.emplace_back(name);

    Layer layer;
    layer.index = static_cast<uint8_t>(index);
    return layer;
}

}  // namespace engine
