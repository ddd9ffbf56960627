#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/scene/object.h"

namespace engine {
class DragCamera;
}

// These walks take in inactive objects too, and a null root is no error.
namespace UtilityOld {

using ObjectList = std::vector<engine::Object*>;

/// Every descendant, each after its own descendants. Nothing for a null root.
std::optional<ObjectList> GetAllChildren(const engine::Object* root);
/// The same, appended to `children`.
void GetAllChildrenRoop(const engine::Object* root, ObjectList& children);

/// The first descendant of that name, depth first, or null.
engine::Object* GetGlobalChild(const engine::Object* parent, std::string_view name);

/// Every descendant with that `ObjectTag`, each before its own descendants.
ObjectList GetGlobalTagChildren(const engine::Object* parent, std::string_view tag);
void GetGlobalTagChildren(ObjectList& list, const engine::Object* parent, std::string_view tag);

/// Switches every collider and hit area, the root's among them.
void AllColliderOff(engine::Object* root);
void AllColliderOn(engine::Object* root);

/// Switches off each object's sprite, or else its label, and the descendants' mesh renderers.
void InvisibleSearch(engine::Object* root);
/// Switches the sprites and labels on again. Mesh renderers stay as they are.
void VisibleSearch(engine::Object* root);

/// Colliders and widgets together.
void Invisible(engine::Object* root);
void Visible(engine::Object* root);

/// Makes the hit areas of the root's descendants drag that camera.
void SetDragCamera(const engine::Object* root, engine::DragCamera& camera);
/// The same, after giving a hit area to each descendant that has only a box collider.
void SetDragCameraRoop(const engine::Object* root, engine::DragCamera& camera);
/// `SetDragCameraRoop` with the first drag camera among the children of `cameraObject`, or else among those
/// of its nearest ancestor that has one.
void SetDragCamera(const engine::Object* parent, const engine::Object* cameraObject);

}  // namespace UtilityOld
