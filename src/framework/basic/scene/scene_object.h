#pragma once

#include <string>

#include "framework/basic/scene/cast.h"

namespace Harrowmere::Basic {

/// Makes, copies and removes scene objects.
class SceneObject {
public:
    /// A new object from the template at that path, named after it. Null, and logged, when there is none.
    static engine::Object* CreateFromResources(const std::string& path);

    /// Takes the object out of sight, out of its parent's list and out of every search at once, and destroys
    /// it after `time` seconds. An empty handle is no error.
    static void Destroy(engine::Ref<engine::Object> sceneObject, float time = 0);

    /// A copy with the source's name, local scale and local position, under `parent` or else beside the
    /// source.
    static engine::Object& Clone(const engine::Object& sceneObject,
                                 engine::Ref<engine::Object> parent = nullptr);

    /// Replaces each object of the list by its copy, and gives the copies' components of that type.
    template <class Base>
    static std::optional<std::vector<Base*>> GetCloneBaseList(std::vector<engine::Ref<engine::Object>>& list,
                                                              engine::Ref<engine::Object> parent) {
        if (list.empty()) {
            Debug::Log("オブジェクトのリストが設定されていません。");
            return std::nullopt;
        }
        for (auto& object : list) {
            if (object)
                object = Clone(*object, parent);
        }
        return Cast::GetUpCastList<Base>(list);
    }
};

}  // namespace Harrowmere::Basic

namespace Harrow {

/// `SceneObject`, with other ways to destroy and a parent given as a transform.
class SceneObjectCustom : private Harrowmere::Basic::SceneObject {
public:
    using SceneObject::Clone;
    using SceneObject::CreateFromResources;

    static engine::Object& Clone(const engine::Object& sceneObject, const engine::Transform* parent);

    /// Leaves the object as it is until the end of the step.
    static void Destroy(engine::Ref<engine::Object> sceneObject);

    /// As `SceneObject::Destroy`, and the object's sprite lets go of its picture at once.
    static void Destroy(engine::Ref<engine::Object> sceneObject, float time);
};

}  // namespace Harrow
