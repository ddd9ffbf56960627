#include "framework/widgets/widget_label_collider.h"

#include "engine/device/application.h"

namespace Harrow {

void WidgetLabelCollider::Update() {
    if (!targetLabel || !targetCollider)
        return;
    // While editing, any value may have changed.
    if (targetLabel->Text() == oldText && targetLabel->pivot == oldPivot && !engine::Application::IsEditing())
        return;

    oldText = targetLabel->Text();
    oldPivot = targetLabel->pivot;
    const engine::Rect printed = targetLabel->PrintedBounds();
    targetCollider->size = printed.Size();
    targetCollider->centre = printed.Centre();
}

}  // namespace Harrow
