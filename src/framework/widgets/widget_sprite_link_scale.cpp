#include "framework/widgets/widget_sprite_link_scale.h"

#include "engine/device/application.h"
#include "framework/widgets/widget_utility.h"

namespace Harrow {

void WidgetSpriteLinkScale::Start() {
    if (engine::Application::IsEditing())
        WidgetUtility::TakeIfUnset(target, object());
}

void WidgetSpriteLinkScale::AfterUpdate() {
    if ((editor && !engine::Application::IsEditing()) || !origin || !target)
        return;
    const engine::Vec2 wanted = WidgetUtility::DrawingSize(origin.Get()) * rate;
    if (WidgetUtility::DrawingSize(target.Get()) != wanted)
        WidgetUtility::SetDimensions(*target, wanted);
}

}  // namespace Harrow
