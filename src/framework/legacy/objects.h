#pragma once

#include <vector>

#include "engine/scene/object.h"

namespace UtilityOld {

/// A copy beside the source, with its name, local scale and local position.
engine::Object& CopySceneObject(const engine::Object& source);

/// The transform of a copy of the source's object. Null for null.
engine::Transform* CopyTransform(const engine::Transform* source);

/// Takes the object from its parent and renames it, so that no search finds it while it awaits its end.
void Destroy(engine::Object* object);
void Destroy(engine::Component* component);

/// Destroys what the list holds, and gives an empty list to take its place.
template <class T>
std::vector<engine::Ref<T>> ListCrean(const std::vector<engine::Ref<T>>& list) {
    for (const auto& element : list) {
        if (element)
            element->Destroy();
    }
    return {};
}

}  // namespace UtilityOld
