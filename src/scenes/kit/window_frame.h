#pragma once

#include <string>
#include <string_view>

#include "scenes/kit/button.h"

namespace scenes {

/// A sheet of parchment in a gold frame, centred on its object. Touches do not pass through it.
class WindowFrame : public Node {
public:
    /// What stays clear inside each edge.
    static constexpr float kMargin = 28;

    WindowFrame(Node parent, std::string name, Vec2 size);

    float Top() const { return size.y / 2; }
    float Bottom() const { return -size.y / 2; }
    float InnerWidth() const { return size.x - 2 * kMargin; }

    /// The ribbon across its top edge. Its object is where the title's middle belongs.
    Node AddRibbon() const;

    /// A ribbon with a text on it.
    engine::Label& AddTitle(std::string_view text) const;

    /// The round red button on its upper right corner.
    Button AddCloseButton() const;

private:
    float RibbonWidth() const;

    Vec2 size;
};

}  // namespace scenes
