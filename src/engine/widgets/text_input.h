#pragma once

#include <string>
#include <string_view>

#include "engine/device/input.h"
#include "engine/scene/object.h"
#include "engine/widgets/label.h"

namespace engine {

/// One line that the player can type into, on the object of a `HitArea`. A click gives it the keyboard;
/// Enter or a touch elsewhere submits. As a widget it draws only the caret.
class TextInput : public Widget {
public:
    Ref<Label> label;
    size_t maxLength = 16;  ///< In characters.
    Message onSubmit;       ///< Sent with the text.

    /// The input that has the keyboard, or null.
    static TextInput* Focused() { return focused.Get(); }

    const std::string& Text() const { return text; }

    /// Control characters and what lies beyond `maxLength` are dropped.
    void SetText(std::string_view value);

    void Focus();
    void Submit();

    void Draw(Canvas& canvas) const override;
    void Describe(Wiring& wiring) const override;
    static void Receivers(ReceiverTable<TextInput>& on);

private:
    void Update() override;
    void OnDisable() override;

    void Type(const Typed& typed);
    void EraseLast();

    static inline Ref<TextInput> focused;

    std::string text;
    bool composing = false;
};

}  // namespace engine
