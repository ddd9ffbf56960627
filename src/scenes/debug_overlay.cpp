#include "scenes/debug_overlay.h"

#include "engine/device/application.h"
#include "engine/widgets/panel.h"
#include "framework/screen/draw_view.h"
#include "scenes/kit/node.h"

namespace scenes {

void BuildDebugOverlay() {
    constexpr int kAboveEverything = 2000;
    const Vec2 area = engine::kDesignScreen - 16.0f;

    const Node screen = Node::Screen("Debug");
    screen.object().KeepAcrossScenes();  // Already now: the first scene is loaded before its first frame.
    screen.Add<Harrowmere::Behaviour::Profiler::DrawView>().isScreen = true;
    screen.object().Get<engine::Panel>()->order = kAboveEverything;

    // Long lines are cut short: wrapped, they would push the latest ones off the screen.
    const TextStyle style = Cream(12).Within(area.x);
    screen.AddLabel("Text", "", {-area.x / 2, area.y / 2}, style).pivot = engine::Pivot::TopLeft;
}

}  // namespace scenes
