/*
 * Walks object trees to list descendants, to find them by name or tag, and to switch or equip
 * their components. Some functions recurse by themselves; others first collect a list of
 * descendants and then work through it. That list leaves the root out, whereas the switches for
 * colliders, sprites and labels include it. No earlier state is remembered, so switching on also
 * wakes components that were off before.
 */
#include "framework/legacy/subtree.h"

#include "engine/mesh/mesh_renderer.h"
#include "engine/physics/collider.h"
#include "engine/widgets/drag_camera.h"
#include "engine/widgets/hit_area.h"
#include "engine/widgets/label.h"
#include "engine/widgets/sprite.h"
#include "framework/legacy/object_tag.h"

using engine::Object;

namespace UtilityOld {
namespace {

ObjectList Descendants(const Object* root) {
    // Turns the missing list of a null root into an empty one, so callers can loop without a
    // check.
    return GetAllChildren(root).value_or(ObjectList{});
}

void SwitchColliders(Object* root, bool on) {
    if (!root)
        return;
    for (auto* collider : root->GetAllBelow<engine::Collider>(engine::Search::All))
        collider->SetEnabled(on);
    for (auto* area : root->GetAllBelow<engine::HitArea>(engine::Search::All))
        area->SetEnabled(on);
}

void SwitchWidgets(Object* root, bool on) {
    if (!root)
        return;
    // With a sprite present the label isn't looked at, so an object that has both keeps its label
    // as it was.
    if (auto* sprite = root->Get<engine::Sprite>())
        sprite->SetEnabled(on);
    else if (auto* label = root->Get<engine::Label>())
        label->SetEnabled(on);
    for (const auto& child : root->Children())
        SwitchWidgets(child.get(), on);
}

engine::DragCamera* FindDragCamera(const Object* start) {
    // Each step up looks at the holder's children only. A camera on `start` itself is therefore
    // found one level up, among its parent's children, and one on an object without a parent is
    // not found.
    for (const Object* holder = start; holder; holder = holder->Parent()) {
        for (const auto& child : holder->Children()) {
            if (auto* camera = child->Get<engine::DragCamera>())
                return camera;
        }
    }
    return nullptr;
}

}  // namespace

std::optional<ObjectList> GetAllChildren(const Object* root) {
    if (!root)
        return std::nullopt;
    ObjectList children;
    GetAllChildrenRoop(root, children);
    return children;
}

void GetAllChildrenRoop(const Object* root, ObjectList& children) {
    if (!root)
        return;
    for (const auto& child : root->Children()) {
        // Descending before adding puts children first: a root with A, which holds B, and then C
        // gives B, A, C.
        GetAllChildrenRoop(child.get(), children);
        children.push_back(child.get());
    }
}

Object* GetGlobalChild(const Object* parent, std::string_view name) {
    if (!parent)
        return nullptr;
    for (const auto& child : parent->Children()) {
        // A whole branch is searched before the next sibling, so a match deep under the first
        // child wins over a second child of that name.
        if (Object* match = child->name == name ? child.get() : GetGlobalChild(child.get(), name))
            return match;
    }
    return nullptr;
}

ObjectList GetGlobalTagChildren(const Object* parent, std::string_view tag) {
    ObjectList list;
    GetGlobalTagChildren(list, parent, tag);
    return list;
}

void GetGlobalTagChildren(ObjectList& list, const Object* parent, std::string_view tag) {
    if (!parent)
        return;
    for (const auto& child : parent->Children()) {
        // A match doesn't end the descent, so tagged objects inside a tagged one are listed as
        // well. Entries already in `list` stay.
        if (const auto* mark = child->Get<ObjectTag>(); mark && mark->tag == tag)
            list.push_back(child.get());
        GetGlobalTagChildren(list, child.get(), tag);
    }
}

void AllColliderOff(Object* root) {
    SwitchColliders(root, false);
}

void AllColliderOn(Object* root) {
    SwitchColliders(root, true);
}

void InvisibleSearch(Object* root) {
    SwitchWidgets(root, false);
    // The root's own mesh renderer is not among these and stays as it is.
    for (Object* descendant : Descendants(root)) {
        if (auto* renderer = descendant->Get<engine::MeshRenderer>())
            renderer->SetEnabled(false);
    }
}

void VisibleSearch(Object* root) {
    SwitchWidgets(root, true);
}

void Invisible(Object* root) {
    AllColliderOff(root);
    InvisibleSearch(root);
}

void Visible(Object* root) {
    // Mesh renderers that `Invisible` switched off stay off after this, and a caller who wants
    // them back must enable them.
    AllColliderOn(root);
    VisibleSearch(root);
}

void SetDragCamera(const Object* root, engine::DragCamera& camera) {
    for (Object* descendant : Descendants(root)) {
        if (auto* area = descendant->Get<engine::HitArea>())
            area->scroller = camera;
    }
}

void SetDragCameraRoop(const Object* root, engine::DragCamera& camera) {
    for (Object* descendant : Descendants(root)) {
        const auto* box = descendant->Get<engine::BoxCollider>();
        // An object that already has a hit area keeps it, so a second call adds none. The new area
        // copies the box's size and centre to cover the same place.
        if (box && !descendant->Get<engine::HitArea>())
            descendant->Add<engine::HitArea>(engine::Vec2(box->size)).centre = box->centre;
    }
    // Must follow the loop, so that the areas just added get the camera along with the old ones.
    SetDragCamera(root, camera);
}

void SetDragCamera(const Object* parent, const Object* cameraObject) {
    // When no camera is found, nothing changes, and no hit areas are added either.
    if (auto* camera = FindDragCamera(cameraObject))
        SetDragCameraRoop(parent, *camera);
}

}  // namespace UtilityOld
