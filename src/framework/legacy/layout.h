#pragma once

#include "framework/legacy/subtree.h"

namespace UtilityOld {

/// Stacks the objects downward from the pivot's top edge, in the order of the list.
void SortOgjectPivotTop(const engine::Object* pivot, const ObjectList& list);

/// Stacks the parent's children, the highest first, down from the top edge of its child "Background", and
/// makes that as high as the stack. Partitions are numbered on the way. The pivot has no effect.
void SetVerticalSort(const engine::Object* parent, const engine::Object* pivot = nullptr);

/// The same leftward from the background's right edge. The background becomes as high as the tallest child.
void SetHorizontalSort(const engine::Object* parent, const engine::Object* pivot = nullptr);

/// The same, with the stack centred on the parent.
void SetVerticalSortDouble(const engine::Object* parent);
void SetHorizontalSortDouble(const engine::Object* parent);

}  // namespace UtilityOld
