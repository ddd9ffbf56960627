#pragma once

#include <string>
#include <string_view>

#include "engine/widgets/label.h"

/// Whether texts are shown in Japanese. The buttons' art has a setting of its own.
bool IsTextJapanese();

/// The name of a caption sprite in the buttons' language.
std::string CaptionSprite(std::string_view name);

/// A text for the player, in both languages. It refers to literals.
struct Phrase {
    std::string_view jp;
    std::string_view en;

    /// In the text language of this moment.
    std::string Text() const { return std::string(IsTextJapanese() ? jp : en); }
};

/// Keeps its object's label in the text language, also when that changes.
class PhraseLabel : public engine::Component {
public:
    explicit PhraseLabel(Phrase phrase) : phrase(phrase) {}

private:
    void OnEnable() override { AfterUpdate(); }
    void AfterUpdate() override;

    Phrase phrase;
};
