#pragma once

#include <string>
#include <string_view>

#include "core/dialog/message_window.h"
#include "core/dialog/touch_message.h"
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
    Vec2 Size() const { return size; }

    /// A caption that is drawn as art.
    engine::Sprite& AddCaption(std::string_view sprite) const;

    /// A caption of text, fitted to the button.
    engine::Label& AddText(std::string_view text, float fontSize = 26) const;
    engine::Label& AddText(const Phrase& text, float fontSize = 26) const;

    // What a click does, in the order of these calls; a change of scene comes last.

    Button Sends(engine::Ref<engine::Object> target, std::string method, std::string param = {}) const;
    Button Sends(const engine::Component& target, std::string method, std::string param = {}) const {
        return Sends(engine::Ref(target.object()), std::move(method), std::move(param));
    }
    Button Opens(const MessageWindow& window) const { return Sends(window, "Open"); }
    Button Closes(const MessageWindow& window) const { return Sends(window, "Close"); }
    Button Loads(std::string scene) const;

    /// The component that those fill, added on first use.
    TouchMessage& Message() const;

    /// Tells the analytics service of every click, by its own name and that of its page.
    Button Reports(std::string page) const;

    /// For a screen's main action.
    Button Breathes() const;

private:
    Node face;
    Vec2 size;
    Tone tone = Tone::Blue;
};

}  // namespace scenes
