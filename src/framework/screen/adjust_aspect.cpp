#include "framework/screen/adjust_aspect.h"

#include "engine/device/application.h"
#include "engine/scene/object.h"

namespace Harrow {

void AdjustAspect::Reset() {
    if (!target)
        target = object().Get<engine::Camera>();
    Adjust(target.Get(), width, height);
}

void AdjustAspect::ValuesEdited() {
    if (engine::Application::IsEditing())
        Reset();
}

}  // namespace Harrow
