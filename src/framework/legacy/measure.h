#pragma once

#include "engine/scene/geometry.h"
#include "engine/scene/object.h"

// Measures are in world units. They are all zero for a null object, and for one without what is measured.
namespace UtilityOld {

/// A rectangle that hangs from its top left corner, (x, y), where an `engine::Rect` stands on its lower left.
struct TopRect {
    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;

    float Right() const { return x + width; }
    float Bottom() const { return y - height; }
    bool IsEmpty() const { return width <= 0 || height <= 0; }

    bool operator==(const TopRect&) const = default;
};

/// The world scale of an object whose mesh has a picture: such a mesh counts as a unit square.
engine::Vec3 GetTextureObjectScale(const engine::Object* object);
/// The size of its box collider, or else of its hit area.
engine::Vec3 GetBoxColliderObjectScale(const engine::Object* object);
/// The size that its label's text really takes.
engine::Vec3 GetUILabelObjectScale(const engine::Object* object);
/// The same, in its parent's units.
engine::Vec3 GetUILabelObjectLocalScale(const engine::Object* object);
engine::Vec3 GetUISpriteObjectScale(const engine::Object* object);

/// Those sizes, centred on the object's position. Only a label's rectangle heeds its pivot.
TopRect GetTextureObjectRect(const engine::Object* object);
TopRect GetBoxColliderObjectRect(const engine::Object* object);
TopRect GetUILabelObjectRect(const engine::Object* object);
TopRect GetUISpriteObjectRect(const engine::Object* object);

/// A sliced sprite is a sprite like any other.
inline constexpr auto GetUISlicedSpriteObjectScale = GetUISpriteObjectScale;
inline constexpr auto GetUISlicedSpriteObjectRect = GetUISpriteObjectRect;

/// The rectangle of what the object itself shows, or of its box when it shows nothing.
TopRect GetShownRect(const engine::Object* object);

/// The smallest rectangle around both.
TopRect GetObjectRectSupport(const TopRect& first, const TopRect& second);

/// The rectangle around the object and its descendants. Here a box counts before a label or a sprite.
TopRect GetObjectRect(const engine::Object* object);

/// The size that its descendants would take in one column.
engine::Vec2 GetObjectVerticalSize(const engine::Object* object);

/// The lowest edge of anything on its descendants.
float GetObjectBottomPosition(const engine::Object* object);

}  // namespace UtilityOld
