#include "framework/widgets/widget_label_dimensions_with_sprite.h"

#include "engine/device/application.h"
#include "framework/widgets/widget_utility.h"

namespace Harrow {

void WidgetLabelDimensionsWithSprite::Start() {
    if (!engine::Application::IsEditing())
        return;
    WidgetUtility::TakeIfUnset(label, object());
    WidgetUtility::TakeIfUnset(sprite, object());
}

void WidgetLabelDimensionsWithSprite::Update() {
    if (engine::Application::IsEditing() && label && sprite)
        WidgetUtility::SetDimensions(*label, WidgetUtility::DrawingSize(sprite.Get()) * rate);
}

}  // namespace Harrow
