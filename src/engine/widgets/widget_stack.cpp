/*
 * Flattens the scene into a list of widgets in painting order, and draws from it. Gather walks the
 * tree from the root through Visit, which hands down the view, clip, opacity and order that the
 * panels on the way have built up, and then sorts what was found. The list is a member that each
 * Gather refills, so a reference from an earlier call shows the new contents.
 */
#include "engine/widgets/widget_stack.h"

#include <algorithm>
#include <tuple>

#include "engine/mesh/mesh_renderer.h"
#include "engine/mesh/render_queue.h"
#include "engine/render/canvas.h"
#include "engine/render/debug_lines.h"
#include "engine/scene/world.h"
#include "engine/widgets/panel.h"

namespace engine {
namespace {

Rect ToScreen(const Rect& local, const Transform& transform, const View& view) {
    const auto place = [&](float x, float y) { return view.ToScreen(transform.ToWorld({x, y, 0})); };
    // Both diagonals are needed: once the object is rotated, the box around two opposite corners
    // no longer holds the other two.
    return Rect::Between(place(local.x, local.y), place(local.Right(), local.Top()))
        .Join(Rect::Between(place(local.x, local.Top()), place(local.Right(), local.y)));
}

int QueueOf(const WidgetStack::Entry& entry) {
    const auto* renderer = dynamic_cast<const MeshRenderer*>(entry.widget);
    return renderer ? RenderQueue::Of(renderer->material) : RenderQueue::kDefault;
}

}  // namespace

Rect WidgetStack::Entry::OnScreen() const {
    return ToScreen(widget->Bounds(), widget->transform(), setting.view).Overlap(setting.clip);
}

bool WidgetStack::Entry::Covers(Vec2 screenPoint) const {
    const Rect area = OnScreen();
    return !area.IsEmpty() && area.Contains(screenPoint);
}

const std::vector<WidgetStack::Entry>& WidgetStack::Gather() {
    entries.clear();
    panelCount = 0;
    const View view = Camera::MainView();
    Visit(World::Current().Root(), {.view = view, .clip = view.area});
    std::ranges::sort(entries, {}, [](const Entry& entry) {
        return std::tuple(entry.setting.order, entry.setting.panelNumber, entry.widget->depth, entry.number);
    });
    // Sorting by queue last makes it outrank panel and depth, and a stable sort keeps the order
    // from above within each queue.
    if (RenderQueue::IsAnySet())
        std::ranges::stable_sort(entries, {}, QueueOf);
    return entries;
}

void WidgetStack::Draw(Canvas& canvas) {
    DebugLines::Draw(canvas, DebugLines::Pass::UnderWidgets);
    for (const auto& [widget, setting, number] : Gather()) {
        // An invisible widget is passed over here only; it stays in the list that Gather returns.
        if (widget->Alpha() * setting.alpha <= 0)
            continue;
        canvas.Place(widget->transform().LocalToWorld(), setting.view, setting.clip, setting.alpha);
        widget->Draw(canvas);
    }
    DebugLines::Draw(canvas, DebugLines::Pass::OverWidgets);
}

// The setting is taken by value, so what a panel changes reaches its own object and those below
// it, but not its siblings.
void WidgetStack::Visit(const Object& object, Setting setting) {
    if (const Panel* panel = object.Get<Panel>(); panel && panel->IsRunning()) {
        if (panel->camera) {
            setting.view = panel->camera->CurrentView();
            // The clip inherited so far belongs to another view, so it is replaced before the
            // panel's own clip narrows it.
            setting.clip = setting.view.area;
        }
        if (panel->clip)
            setting.clip = setting.clip.Overlap(ToScreen(*panel->clip, object.transform(), setting.view));
        setting.alpha *= panel->alpha;
        // Orders add up while opacities multiply: order 2 inside order 3 sorts as 5, and 0.5
        // inside 0.5 shows at 0.25.
        setting.order += panel->order;
        setting.panelNumber = ++panelCount;
    }
    for (const auto& component : object.Components()) {
        if (auto* widget = dynamic_cast<Widget*>(component.get()); widget && widget->IsRunning())
            entries.push_back({widget, setting, static_cast<int>(entries.size())});
    }
    for (const auto& child : object.Children()) {
        if (child->IsActive())
            Visit(*child, setting);
    }
}

}  // namespace engine
