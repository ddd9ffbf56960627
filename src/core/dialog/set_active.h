#pragma once

#include <vector>

#include "engine/scene/object.h"

/// For an object that a scene may leave out.
inline void SetActiveIfSet(const engine::Ref<engine::Object>& object, bool active) {
    if (object)
        object->SetActive(active);
}

inline void SetAllActive(const std::vector<engine::Ref<engine::Object>>& objects, bool active) {
    for (const engine::Ref<engine::Object>& object : objects)
        SetActiveIfSet(object, active);
}
