#pragma once

#include <optional>
#include <vector>

#include "engine/scene/object.h"
#include "framework/basic/collection.h"
#include "framework/basic/debug.h"

namespace Harrowmere::Basic {

/// From objects to their components.
class Cast {
public:
    /// Every component of that type on the objects, in order; nothing when there is none.
    template <class Base>
    static std::optional<std::vector<Base*>> GetUpCastList(
        const std::vector<engine::Ref<engine::Object>>& objects) {
        if (objects.empty())
            Debug::Log("シーンオブジェクトが設定されていません。");
        std::optional<std::vector<Base*>> list;
        for (const auto& object : objects) {
            if (object)
                Collection::AddCollection(list, object->GetAll<Base>());
        }
        return list;
    }
};

}  // namespace Harrowmere::Basic
