/*
 * Holds the committed line in `text` and shows it through `label`. Text still being composed is
 * added to the label alone, until it is committed. The shared `focused` lets one input at a time
 * take the keyboard events, and each edit goes through `SetText`, which filters the line and ends
 * composing.
 */
#include "engine/widgets/text_input.h"

#include <utf8cpp/utf8.h>

#include "engine/device/time.h"
#include "engine/render/canvas.h"
#include "engine/scene/wiring.h"

namespace engine {

void TextInput::Receivers(ReceiverTable<TextInput>& on) {
    on("OnClick", &TextInput::Focus);
}

void TextInput::Describe(Wiring& wiring) const {
    wiring.Needs(label);
    wiring.Sends(onSubmit);
}

void TextInput::SetText(std::string_view value) {
    // Works on whole code points, so the cut at `maxLength` cannot split a character's bytes.
    std::u32string characters = utf8::utf8to32(utf8::replace_invalid(std::string(value)));
    std::erase_if(characters, [](char32_t character) {
        return character < U' ' || (character >= U'\x7f' && character <= U'\x9f');
    });
    text = utf8::utf32to8(characters.substr(0, maxLength));
    composing = false;
    label->SetText(text);
}

void TextInput::Focus() {
    focused = this;
}

void TextInput::Submit() {
    // Cleared before sending, so a receiver that focuses an input is not undone.
    focused = nullptr;
    SetText(text);
    onSubmit.Send(text);
}

void TextInput::Draw(Canvas& canvas) const {
    const bool blinkedOff = Time::StepCount() % Time::kStepsPerSecond >= Time::kStepsPerSecond / 2;
    const Frame* solid = Atlas::Main().Require("white");
    if (Focused() != this || blinkedOff || !solid)
        return;
    const Rect printed = label->PrintedBounds();
    // The label may be on another object, so the caret's point goes through world space.
    const Vec2 end =
        transform().ToLocal(label->transform().ToWorld({printed.Right(), printed.Centre().y, 0}));
    canvas.Quad(*solid->texture, Rect::Around(end + Vec2(2, 0), {2, label->fontSize}), solid->pixels,
                label->color);
}

void TextInput::Update() {
    for (const Input::Event& event : Input::Events()) {
        // Tested for each event, since Enter may submit halfway through the list; the events after
        // it are then left alone.
        if (Focused() != this)
            return;
        if (const Typed* typed = std::get_if<Typed>(&event))
            Type(*typed);

        // While an input method is composing, the keys are its own.
        const Key* key = composing ? nullptr : std::get_if<Key>(&event);
        if (key && *key == Key::Backspace)
            EraseLast();
        else if (key && *key == Key::Enter)
            Submit();
    }
}

void TextInput::OnDisable() {
    if (Focused() == this)
        focused = nullptr;
    if (composing && label)
        SetText(text);
}

void TextInput::Type(const Typed& typed) {
    if (typed.composing) {
        // An empty composition hands the keys back.
        composing = !typed.text.empty();
        label->SetText(text + typed.text);
    } else {
        SetText(text + typed.text);
    }
}

void TextInput::EraseLast() {
    auto last = text.end();
    // There is nothing before the start to step back to. Otherwise one code point goes, however
    // many bytes it takes.
    if (!text.empty())
        utf8::prior(last, text.begin());
    SetText(std::string(text.begin(), last));
}

}  // namespace engine
