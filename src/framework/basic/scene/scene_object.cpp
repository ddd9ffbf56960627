#include "framework/basic/scene/scene_object.h"

#include <filesystem>

#include "engine/device/application.h"
#include "engine/device/resources.h"
#include "engine/widgets/sprite.h"
#include "framework/basic/geometry/transform.h"
#include "framework/basic/string.h"

using engine::Object;
using engine::Ref;

namespace Harrowmere::Basic {

Object* SceneObject::CreateFromResources(const std::string& path) {
    Object* made = engine::Resources::Instantiate(path);
    if (made)
        made->name = std::filesystem::path(path).filename();
    else if (engine::Resources::Load(path))
        Debug::Log("指定されたテンプレートはシーンオブジェクトではありません。");
    else
        Debug::Log(String::Append("テンプレートが存在しないか、パスが間違っています。", "\nPath : ", path));
    return made;
}

void SceneObject::Destroy(Ref<Object> sceneObject, float time) {
    if (!sceneObject)
        return;
    sceneObject->SetActive(false);
    sceneObject->name = "__DestroySceneObject";
    sceneObject->SetParent(nullptr);
    Transform::ScaleZero(sceneObject->transform());
    Transform::SetPositionZero(sceneObject->transform());
    if (engine::Application::IsEditing())
        sceneObject->DestroyAtOnce();
    else
        sceneObject->Destroy(time);
}

Object& SceneObject::Clone(const Object& sceneObject, Ref<Object> parent) {
    Object& copy = sceneObject.Clone(parent ? parent.Get() : sceneObject.Parent());
    // The copy's creation hooks have run by now, and may have changed these.
    copy.name = sceneObject.name;
    copy.transform().SetScale(sceneObject.transform().Scale());
    copy.transform().SetPosition(sceneObject.transform().Position());
    return copy;
}

}  // namespace Harrowmere::Basic

namespace Harrow {

Object& SceneObjectCustom::Clone(const Object& sceneObject, const engine::Transform* parent) {
    return SceneObject::Clone(sceneObject, parent ? &parent->object() : nullptr);
}

void SceneObjectCustom::Destroy(Ref<Object> sceneObject) {
    if (sceneObject)
        sceneObject->Destroy();
}

void SceneObjectCustom::Destroy(Ref<Object> sceneObject, float time) {
    if (auto* sprite = sceneObject ? sceneObject->Get<engine::Sprite>() : nullptr)
        sprite->SetName({});
    SceneObject::Destroy(sceneObject, time);
}

}  // namespace Harrow
