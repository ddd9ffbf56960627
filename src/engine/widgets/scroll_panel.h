#pragma once

#include "engine/widgets/panel.h"
#include "engine/widgets/scroller.h"

namespace engine {

/// Scrolls the clipped `Panel` of its object over the widgets below it. The object moves one way and its
/// clip the other, so the window stays where it is. Contents that fit rest at its top, or its left.
class ScrollPanel : public Scroller {
public:
    float padding = 0;  ///< Kept clear beyond the first and the last widget.

    Panel& panel() const;

    float Place() const override;
    void SetPlace(float place) override;
    Range Limits() const override;

private:
    Rect ContentBounds() const;
};

}  // namespace engine
