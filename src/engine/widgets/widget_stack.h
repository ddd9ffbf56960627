#pragma once

#include <vector>

#include "engine/render/camera.h"
#include "engine/widgets/widget.h"

namespace engine {

/// The running widgets from back to front, each with what its panels make of it. Drawing, touching and
/// looking all go by this one list, so they cannot disagree.
class WidgetStack {
public:
    /// What a widget takes from the panels above it.
    struct Setting {
        View view;
        Rect clip;  ///< On the screen.
        float alpha = 1;
        int order = 0;
        int panelNumber = 0;  ///< Its panel's place in the tree.
    };

    struct Entry {
        Widget* widget;
        Setting setting;
        int number;  ///< Its own place in the tree.

        /// The upright rectangle of the screen that it covers, after clipping.
        Rect OnScreen() const;
        bool Covers(Vec2 screenPoint) const;
    };

    /// Reads the scene anew. The entries are good until the scene next changes.
    const std::vector<Entry>& Gather();

    /// Gathers, then draws.
    void Draw(Canvas& canvas);

private:
    void Visit(const Object& object, Setting setting);

    std::vector<Entry> entries;
    int panelCount = 0;
};

}  // namespace engine
