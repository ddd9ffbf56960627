/*
 * Fits the thumb to the list after each update, or hides it and stops there when nothing can
 * scroll, which also keeps the division by the range from meeting zero.
 */
#include "scenes/kit/scroll_bar.h"

#include "engine/scene/wiring.h"

namespace scenes {

void ScrollBar::Describe(engine::Wiring& wiring) const {
    wiring.Needs(list, thumb);
}

void ScrollBar::AfterUpdate() {
    constexpr float kShortestThumb = 32;
    const auto [low, high] = list->Limits();
    thumb->SetEnabled(high > low);
    if (high <= low)
        return;

    const float view = list->panel().clip.value().height;
    // A track of 436, a view of 454 and a scroll range of 454 give a thumb of 436 * 454 / 908 =
    // 218.
    thumb->size.y = std::max(kShortestThumb, trackLength * view / (view + high - low));
    const float share = std::clamp((list->Place() - low) / (high - low), 0.0f, 1.0f);
    thumb->transform().MoveTo({0, (share - 0.5f) * (trackLength - thumb->size.y)});
}

}  // namespace scenes
