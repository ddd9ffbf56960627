#include "framework/widgets/widget_render_front.h"

#include "engine/mesh/render_queue.h"
#include "framework/widgets/widget_utility.h"

namespace Harrow {

void WidgetRenderFront::OnEnable() {
    WidgetUtility::TakeIfUnset(_renderer, object());
}

void WidgetRenderFront::Update() {
    if (_renderer && _renderer->material)
        engine::RenderQueue::Set(*_renderer->material, RenderQueue);
}

}  // namespace Harrow
