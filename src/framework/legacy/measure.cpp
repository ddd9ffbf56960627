/*
 * Measures objects from four sources: a textured mesh, a box collider or hit area, a label's text
 * and a sprite. Each source has a function for its size, and another that turns the size into a
 * rectangle placed by the object's position. The combined measures try the rectangle functions in
 * a fixed order, take the first that isn't empty, and join or add up the results over a subtree. A
 * null object or a missing component gives zeros, which the later steps pass over.
 */
#include "framework/legacy/measure.h"

#include <algorithm>
#include <array>
#include <optional>

#include "engine/mesh/mesh_renderer.h"
#include "engine/physics/collider.h"
#include "engine/widgets/hit_area.h"
#include "engine/widgets/label.h"
#include "engine/widgets/sprite.h"
#include "framework/legacy/subtree.h"

using engine::Object;
using engine::Vec2;
using engine::Vec3;

namespace UtilityOld {
namespace {

/// The ways to measure one object, the preferred one first.
using Measures = std::array<TopRect (*)(const Object*), 4>;
// The order decides when an object has several measures. An untextured button with a 200 by 80 box
// and a 120 by 30 label measures 200 by 80 in this order, but 120 by 30 with `kBoxLast`.
constexpr Measures kBoxFirst{GetTextureObjectRect, GetBoxColliderObjectRect, GetUILabelObjectRect,
                             GetUISpriteObjectRect};
constexpr Measures kBoxLast{GetTextureObjectRect, GetUILabelObjectRect, GetUISpriteObjectRect,
                            GetBoxColliderObjectRect};

TopRect FirstRect(const Object* object, const Measures& measures) {
    for (const auto measure : measures) {
        if (const TopRect rect = measure(object); !rect.IsEmpty())
            return rect;
    }
    return {};
}

template <class T>
const T* ComponentOf(const Object* object) {
    return object ? object->Get<T>() : nullptr;
}

Vec3 WorldSize(const engine::Widget* widget) {
    // A widget is flat, so the 1 makes its depth the world scale in z.
    return widget ? widget->transform().WorldScale() * Vec3(widget->Bounds().Size(), 1) : Vec3(0);
}

TopRect RectAt(const Object* object, Vec2 size, engine::Pivot pivot = engine::Pivot::Centre) {
    // A null object has a size of zero, so this test must come before the object is used below.
    if (size == Vec2(0))
        return {};
    const Vec2 centre = Vec2(object->transform().WorldPosition()) + engine::PivotToCentre(pivot) * size;
    // A centre of (10, 5) and a size of 4 by 2 give the corner (8, 6), with the right edge at 12
    // and the bottom at 4.
    return {centre.x - size.x / 2, centre.y + size.y / 2, size.x, size.y};
}

}  // namespace

Vec3 GetTextureObjectScale(const Object* object) {
    const auto* renderer = ComponentOf<engine::MeshRenderer>(object);
    const bool textured = renderer && renderer->material && renderer->material->texture;
    return textured ? object->transform().WorldScale() : Vec3(0);
}

Vec3 GetBoxColliderObjectScale(const Object* object) {
    if (const auto* box = ComponentOf<engine::BoxCollider>(object))
        return {box->WorldBox().Size(), box->size.z * object->transform().WorldScale().z};
    return WorldSize(ComponentOf<engine::HitArea>(object));
}

Vec3 GetUILabelObjectScale(const Object* object) {
    const auto* label = ComponentOf<engine::Label>(object);
    return label ? object->transform().WorldScale() * Vec3(label->PrintedBounds().Size(), 1) : Vec3(0);
}

Vec3 GetUILabelObjectLocalScale(const Object* object) {
    const auto* label = ComponentOf<engine::Label>(object);
    return label ? object->transform().Scale() * Vec3(label->PrintedBounds().Size(), 1) : Vec3(0);
}

Vec3 GetUISpriteObjectScale(const Object* object) {
    return WorldSize(ComponentOf<engine::Sprite>(object));
}

TopRect GetTextureObjectRect(const Object* object) {
    return RectAt(object, GetTextureObjectScale(object));
}

TopRect GetBoxColliderObjectRect(const Object* object) {
    return RectAt(object, GetBoxColliderObjectScale(object));
}

TopRect GetUILabelObjectRect(const Object* object) {
    const auto* label = ComponentOf<engine::Label>(object);
    return label ? RectAt(object, GetUILabelObjectScale(object), label->pivot) : TopRect{};
}

TopRect GetUISpriteObjectRect(const Object* object) {
    return RectAt(object, GetUISpriteObjectScale(object));
}

TopRect GetShownRect(const Object* object) {
    return FirstRect(object, kBoxLast);
}

TopRect GetObjectRectSupport(const TopRect& first, const TopRect& second) {
    // Y grows upward, so the top is the greater value and the bottom the lesser. Edges from 4 down
    // to 0 and from 3 down to -2 join into a top of 4 and a height of 6.
    const float left = std::min(first.x, second.x);
    const float top = std::max(first.y, second.y);
    return {left, top, std::max(first.Right(), second.Right()) - left,
            top - std::min(first.Bottom(), second.Bottom())};
}

TopRect GetObjectRect(const Object* object) {
    if (!object)
        return {};
    TopRect extent = FirstRect(object, kBoxFirst);
    for (const auto& child : object->Children()) {
        // An empty rectangle lies at (0, 0), and joining it would stretch the extent to the
        // world's origin.
        if (const TopRect rect = GetObjectRect(child.get()); !rect.IsEmpty())
            extent = extent.IsEmpty() ? rect : GetObjectRectSupport(extent, rect);
    }
    return extent;
}

Vec2 GetObjectVerticalSize(const Object* object) {
    Vec2 size{0};
    for (const Object* descendant : GetAllChildren(object).value_or(ObjectList{})) {
        const TopRect rect = GetShownRect(descendant);
        // Nested descendants add their heights too, even where they overlap: a sprite 40 high with
        // a label 20 high as its child makes 60. The root itself isn't counted.
        size = {std::max(size.x, rect.width), size.y + rect.height};
    }
    return size;
}

float GetObjectBottomPosition(const Object* object) {
    std::optional<float> lowest;
    for (const Object* descendant : GetAllChildren(object).value_or(ObjectList{})) {
        // Every measure counts here, not just the first that isn't empty, so a label that hangs
        // below its box still lowers the result.
        for (const auto measure : kBoxFirst) {
            if (const TopRect rect = measure(descendant); rect.height > 0)
                lowest = std::min(lowest.value_or(rect.Bottom()), rect.Bottom());
        }
    }
    // The 0 for no measurable descendant looks the same as a real edge at 0.
    return lowest.value_or(0);
}

}  // namespace UtilityOld
