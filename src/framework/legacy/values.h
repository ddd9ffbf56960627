#pragma once

#include <glm/ext/quaternion_float.hpp>

#include <optional>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/scene/geometry.h"

/// Copies of values and of arrays.
namespace UtilityOld {

inline engine::Vec3 NewVector3(engine::Vec3 v) {
    return v;
}

inline glm::quat NewQuaternion(glm::quat q) {
    return q;
}

/// A copy that is cut off at `length`, or padded to it with `T()`, which for a handle or an optional is the
/// absent one. Nothing for an absent array or a length below 1.
template <class T>
std::optional<std::vector<T>> ExtendCollection(int length, std::optional<std::vector<T>> objects) {
    if (!objects || length <= 0)
        return std::nullopt;
    objects->resize(static_cast<size_t>(length));
    return objects;
}

/// A copy with `data` at `index`, which may be one past the end. Nothing for an absent array or an index
/// outside it.
template <class T>
std::optional<std::vector<T>> InsertCollection(int index, std::type_identity_t<T> data,
                                               std::optional<std::vector<T>> objects) {
    if (!objects || index < 0 || index > std::ssize(*objects))
        return std::nullopt;
    objects->insert(objects->begin() + index, std::move(data));
    return objects;
}

}  // namespace UtilityOld
