#include "framework/legacy/layout.h"

#include <algorithm>
#include <functional>
#include <string>

#include "engine/widgets/sprite.h"
#include "framework/legacy/measure.h"

using engine::Object;
using engine::Vec2;
using engine::Vec3;

namespace UtilityOld {
namespace {

enum Axis { X, Y };

/// The object's size at a scale of 1: its sprite's, or else a unit square.
Vec2 UnscaledSize(const Object& object) {
    const auto* sprite = object.Get<engine::Sprite>();
    return sprite && !sprite->Bounds().IsEmpty() ? sprite->Bounds().Size() : Vec2(1);
}

/// Where its right or its top edge is in the world.
float FarEdge(const Object& object, Axis axis) {
    const engine::Transform& transform = object.transform();
    return transform.WorldPosition()[axis] + transform.WorldScale()[axis] * UnscaledSize(object)[axis] / 2;
}

/// Moves an object of that length so that its right or its top edge is at `edge`.
void HangFrom(Object& object, Axis axis, float edge, float length) {
    Vec3 position = object.transform().WorldPosition();
    position[axis] = edge - length / 2;
    object.transform().SetWorldPosition(position);
}

/// Scales a child to that length in the world.
void Stretch(Object& child, Axis axis, float length) {
    const float unit = child.Parent()->transform().WorldScale()[axis] * UnscaledSize(child)[axis];
    Vec3 scale = child.transform().Scale();
    scale[axis] = unit == 0 ? 0 : length / unit;
    child.transform().SetScale(scale);
}

Object* BackgroundOf(const Object* parent) {
    return parent ? parent->FindChild("Background") : nullptr;
}

/// The background's siblings, from the right or from the top.
ObjectList ItemsOn(const Object& background, Axis axis) {
    ObjectList items;
    for (const auto& child : background.Parent()->Children()) {
        if (child.get() != &background)
            items.push_back(child.get());
    }
    std::ranges::stable_sort(items, std::greater{},
                             [axis](const Object* item) { return item->transform().WorldPosition()[axis]; });
    return items;
}

bool IsPartition(const Object& item) {
    return item.name.find("Partition") != std::string::npos ||
           item.name.find("partition") != std::string::npos;
}

void Stack(const Object* parent, Axis axis) {
    Object* background = BackgroundOf(parent);
    if (!background)
        return;

    const float edge = FarEdge(*background, axis);
    float length = 0;
    float tallest = 0;
    int partitions = 0;
    for (Object* item : ItemsOn(*background, axis)) {
        const TopRect rect = GetObjectRect(item);
        const float itemLength = axis == X ? rect.width : rect.height;
        HangFrom(*item, axis, edge - length, itemLength);
        length += itemLength;
        tallest = std::max(tallest, rect.height);
        if (IsPartition(*item))
            item->name = "Partition_" + std::to_string(++partitions);
    }

    Stretch(*background, axis, length);
    if (axis == X)
        Stretch(*background, Y, tallest);
    HangFrom(*background, axis, edge, length);
}

void StackCentred(const Object* parent, Axis axis) {
    Object* background = BackgroundOf(parent);
    if (!background)
        return;

    // The first pass gives the background its size; the second brings the items after it.
    Stack(parent, axis);
    Vec3 position = background->transform().Position();
    position[axis] = 0;
    background->transform().SetPosition(position);
    Stack(parent, axis);
}

}  // namespace

void SortOgjectPivotTop(const Object* pivot, const ObjectList& list) {
    if (!pivot)
        return;
    float top = FarEdge(*pivot, Y);
    for (Object* item : list) {
        const TopRect rect = GetShownRect(item);
        if (item == pivot || rect.IsEmpty())
            continue;
        HangFrom(*item, Y, top, rect.height);
        top -= rect.height;
    }
}

void SetVerticalSort(const Object* parent, const Object* /*pivot*/) {
    Stack(parent, Y);
}

void SetHorizontalSort(const Object* parent, const Object* /*pivot*/) {
    Stack(parent, X);
}

void SetVerticalSortDouble(const Object* parent) {
    StackCentred(parent, Y);
}

void SetHorizontalSortDouble(const Object* parent) {
    StackCentred(parent, X);
}

}  // namespace UtilityOld
