/*
 * Copies scene objects and ends them, passing null pointers over without an error.
 */
#include "framework/legacy/objects.h"

#include "framework/basic/scene/scene_object.h"

namespace UtilityOld {

engine::Object& CopySceneObject(const engine::Object& source) {
    return Harrowmere::Basic::SceneObject::Clone(source);
}

engine::Transform* CopyTransform(const engine::Transform* source) {
    return source ? &CopySceneObject(source->object()).transform() : nullptr;
}

void Destroy(engine::Object* object) {
    if (!object)
        return;
    // Both changes must come before `Destroy`, so that searches already miss the object while it
    // waits.
    object->SetParentInPlace(nullptr);
    object->name = "DestroyObject";
    object->Destroy();
}

void Destroy(engine::Component* component) {
    // The object that holds the component is neither detached nor renamed.
    if (component)
        component->Destroy();
}

}  // namespace UtilityOld
