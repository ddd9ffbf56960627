#include "framework/widgets/widget_sprite_collider.h"

#include "engine/device/application.h"
#include "framework/widgets/widget_utility.h"

namespace Harrow {

void WidgetSpriteCollider::Start() {
    if (editor || !engine::Application::IsEditing())
        return;
    WidgetUtility::TakeIfUnset(sprite, object());
    WidgetUtility::TakeIfUnset(collider, object());
}

void WidgetSpriteCollider::Update() {
    if (editor || !sprite || !collider)
        return;
    const engine::Rect drawn = sprite->Bounds();
    collider->centre = drawn.Centre();
    collider->size = drawn.Size() * rate;
}

}  // namespace Harrow
