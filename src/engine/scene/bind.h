#pragma once

#include <functional>
#include <utility>

#include "engine/scene/ref.h"

namespace engine {

/// A callback that may outlive its component, such as the one for a server's reply. Once the component is
/// gone, calling it does nothing.
template <class T, class Method>
auto Bind(T* component, Method method) {
    return [target = Ref<T>(component), method](auto&&... arguments) {
        if (target)
            std::invoke(method, *target, std::forward<decltype(arguments)>(arguments)...);
    };
}

}  // namespace engine
