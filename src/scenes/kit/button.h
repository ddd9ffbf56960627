#pragma once

#include <string>
#include <string_view>

#include "scenes/kit/node.h"

namespace scenes {

/// Green is the main action, blue any other, red is no, and gold costs money.
enum class Tone { Green, Blue, Red, Gold };

/// Something to tap. Its object takes the touches and is sent "OnClick"; all that is seen goes on its face.
class Button : public Node {
public:
    static constexpr float kSmallestSide = 56;

    /// With an empty face. However small `size` is, the button is large enough for a finger.
    Button(Node parent, std::string name, Vec2 at, Vec2 size);

    /// A bevelled bar.
    Button(Node parent, std::string name, Tone tone, Vec2 at, Vec2 size);

    /// A round one with an icon.
    static Button Round(Node parent, std::string name, Tone tone, std::string_view icon, Vec2 at);

    Node Face() const { return face; }

    /// A caption that is drawn as art.
    engine::Sprite& AddCaption(std::string_view sprite) const;

    /// A caption of text, fitted to the button.
    engine::Label& AddText(std::string_view text, float fontSize = 26) const;

private:
    Node face;
    Vec2 size;
    Tone tone = Tone::Blue;
};

}  // namespace scenes
