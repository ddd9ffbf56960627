#pragma once

#include <string>
#include <utility>

#include "engine/scene/object.h"

/// The component in `slot`. When there is none, it is made on an object of its own that outlives scene
/// changes, so that the routines started on it do too.
template <class T>
T& RoutineHost(engine::Ref<T>& slot, std::string objectName) {
    if (!slot) {
        engine::Object& host = engine::Object::Create(std::move(objectName));
        host.KeepAcrossScenes();
        slot = host.Add<T>();
    }
    return *slot;
}
