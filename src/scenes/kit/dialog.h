#pragma once

#include <string>

#include "core/dialog/message_window.h"
#include "scenes/kit/window_frame.h"

namespace scenes {

/// A `MessageWindow` in the house style: a frame that pops up over a dimmed screen, and blocks all input
/// while it moves. As a node it is the frame, so what is added to it opens and closes with it.
///
///     const Dialog dialog(ui, "Quit", {400, 280});
///     dialog.AddMessage({.jp = "ゲームを終了しますか？", .en = "Quit the game?"});
///     dialog.AddAnswer("Yes", Tone::Green, "logo_28", Dialog::Slot::Left).Sends(title, "Positive");
///     dialog.AddAnswer("No", Tone::Red, "logo_29", Dialog::Slot::Right).Closes(dialog);
class Dialog : public WindowFrame {
public:
    enum class Slot { Left, Centre, Right };

    /// The panel order of a dialog. Of two with one order, the one that was built later is in front.
    static constexpr int kOrder = 20;

    /// How much of the frame's height its row of answers takes, from the bottom edge.
    static constexpr float kAnswerRoom = 108;

    Dialog(Node parent, std::string name, Vec2 size, int order = kOrder);

    MessageWindow& Window() const { return *object().Parent()->Get<MessageWindow>(); }
    operator MessageWindow&() const { return Window(); }

    /// A ribbon whose text follows the text language.
    engine::Label& AddTitle(const Phrase& title) const;

    /// The dialog's text, which fills the room above its answers.
    engine::Label& AddMessage(const Phrase& message) const;
    /// The same, for a text that code will set.
    engine::Label& AddMessage() const;

    /// A button in the bottom row, with a caption sprite unless that is empty.
    Button AddAnswer(std::string name, Tone tone, std::string_view caption, Slot slot) const;

    /// Sends a named message whenever it has finished closing.
    void WhenClosed(engine::Ref<engine::Object> target, std::string method) const;
};

}  // namespace scenes
