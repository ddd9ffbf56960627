/*
 * The centre of the panel's clip is the only record of the scroll place, so reading and setting it
 * both need a panel whose clip is set. Limits are measured anew on each call from the active
 * widgets below the object, and so follow rows that come and go.
 */
#include "engine/widgets/scroll_panel.h"

#include "engine/scene/object.h"
#include "engine/widgets/widget.h"

namespace engine {
namespace {

/// Joins the widgets below `parent` into `bounds`. It goes by local values, which stay good while the
/// dialog around the panel is scaled flat.
void JoinBelow(const Object& parent, Vec2 offset, Vec2 scale, std::optional<Rect>& bounds) {
    for (const auto& child : parent.Children()) {
        if (!child->IsActive())
            continue;
        // With an offset of 10 and a scale of 2, a child at 5 with scale 3 gets offset 20 and
        // scale 6.
        const Vec2 childOffset = offset + Vec2(child->transform().Position()) * scale;
        const Vec2 childScale = scale * Vec2(child->transform().Scale());
        for (const auto& component : child->Components()) {
            const auto* widget = dynamic_cast<const Widget*>(component.get());
            if (!widget)
                continue;
            const Rect own = widget->Bounds();
            const Rect area =
                Rect::Between(childOffset + own.Min() * childScale, childOffset + own.Max() * childScale);
            bounds = bounds ? bounds->Join(area) : area;
        }
        JoinBelow(*child, childOffset, childScale, bounds);
    }
}

}  // namespace

Panel& ScrollPanel::panel() const {
    return *Ref(object().Get<Panel>());
}

float ScrollPanel::Place() const {
    return panel().clip.value().Centre()[AxisIndex()];
}

void ScrollPanel::SetPlace(float place) {
    Vec2 shift(0);
    shift[AxisIndex()] = place - Place();
    Rect& clip = panel().clip.value();
    clip = Rect::Around(clip.Centre() + shift, clip.Size());
    // The clip is in local units but the position is in the parent's: at scale 2, a shift of 10
    // moves the object back by 20.
    transform().MoveTo(Vec2(transform().Position()) - shift * Vec2(transform().Scale()));
}

Scroller::Range ScrollPanel::Limits() const {
    const Rect content = ContentBounds();
    // A clip 100 long with padding 10 gives a margin of 40. Content from -300 to 0 then allows
    // -260 to -40.
    const float margin = panel().clip.value().Size()[AxisIndex()] / 2 - padding;
    const float low = content.Min()[AxisIndex()] + margin;
    const float high = content.Max()[AxisIndex()] - margin;
    if (low <= high)
        return {low, high};
    // Here the content fits, and both ends are one place, so there is nowhere to scroll.
    return axis == Axis::Vertical ? Range{high, high} : Range{low, low};
}

Rect ScrollPanel::ContentBounds() const {
    std::optional<Rect> bounds;
    JoinBelow(object(), Vec2(0), Vec2(1), bounds);
    // With nothing to show, the view belongs where it is.
    const Rect& clip = panel().clip.value();
    return bounds.value_or(Rect::Around(clip.Centre(), clip.Size() - 2 * padding));
}

}  // namespace engine
