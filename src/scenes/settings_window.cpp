/*
 * Builds the settings window: two switch cards, for music and notifications, and two language
 * cards, for texts and buttons. The dialog carries the Setting component. The helpers build a
 * card, wire its buttons to Setting by method name and return the sprites, which AddSettingsWindow
 * stores in Setting's fields. So a tap goes to Setting, which already holds the headings and check
 * marks of the cards.
 */
#include "scenes/settings_window.h"

#include "core/settings/setting.h"
#include "scenes/kit/dialog.h"

namespace scenes {
namespace {

constexpr float kCardWidth = 372;
// The heights fit the positions in AddSettingsWindow, with gaps of 4. The cards span 140 to 218,
// 58 to 136, -84 to 54 and -226 to -88, so a taller card means moving its neighbours.
constexpr Vec2 kSwitchCard{kCardWidth, 78};
constexpr Vec2 kLanguageCard{kCardWidth, 138};

engine::Sprite& AddHeading(Node card, std::string_view icon, float y) {
    const Node medallion = card.AddSprite("Medallion", "medallion", {-148, y}).object();
    medallion.AddSprite("Icon", icon, {0, 0}, {28, 28});
    return card.AddSprite("Heading", "", {-6, y});
}

/// Returns the mark, which is drawn larger than its box, as if by hand.
engine::Sprite& AddCheckBox(Node parent, Vec2 at) {
    parent.AddSprite("Box", "input", at, {42, 42});
    return parent.AddSprite("Mark", "check_mark", at + Vec2(3, 3));
}

// Carries references to sprites that belong to the window's objects, just long enough for the
// caller to store them in Setting.
struct SwitchRow {
    engine::Sprite& heading;
    engine::Sprite& mark;
};

/// A card that is one large button.
SwitchRow AddSwitch(Setting& setting, std::string name, std::string_view icon, float y, std::string method) {
    const Button button(setting.object(), std::move(name), {0, y}, kSwitchCard);
    button.Sends(setting, std::move(method));
    button.Face().AddSprite("Card", "row", {0, 0}, kSwitchCard);
    return {AddHeading(button.Face(), icon, 3), AddCheckBox(button.Face(), {146, 3})};
}

struct LanguageRow {
    engine::Sprite& heading;
    engine::Sprite& japaneseMark;
    engine::Sprite& englishMark;
};

/// Each language is named in itself, so that a player who cannot read the other one finds the way back.
LanguageRow AddLanguages(Setting& setting, std::string name, std::string_view icon, float y,
                         std::string japaneseMethod, std::string englishMethod) {
    const Node card =
        Node(setting.object()).AddSprite(std::move(name), "row", {0, y}, kLanguageCard).object();
    const auto addChoice = [&](std::string choice, std::string_view text, float x,
                               std::string method) -> engine::Sprite& {
        // At x = -88 and 88, two choices of this width span -172 to -4 and 4 to 172, inside a card
        // that reaches 186 to either side.
        constexpr Vec2 kSize{168, 58};
        const Button button(card, std::move(choice), {x, -24}, kSize);
        button.Sends(setting, std::move(method));
        button.Face().AddSprite("Well", "inset", {0, 0}, kSize);
        button.Face().AddLabel("Label", text, {24, 1}, Ink(24));
        return AddCheckBox(button.Face(), {-54, 0});
    };
    // A braced list is evaluated from left to right, so the heading is added before the two
    // choices, and the Japanese one before the English one.
    return {AddHeading(card, icon, 36), addChoice("Japanese", "日本語", -88, std::move(japaneseMethod)),
            addChoice("English", "English", 88, std::move(englishMethod))};
}

}  // namespace

Setting& AddSettingsWindow(Node ui) {
    const Dialog dialog(ui, "SettingsDialog", {436, 536});

    // On the frame, it starts when it is first opened: by then a first launch has chosen its languages.
    auto& setting = dialog.Add<Setting>();
    setting.window = dialog.Window();
    setting.Filter = dialog.Window().fillter;
    setting.settingLogo = dialog.AddRibbon().AddSprite("Title", "setting");
    dialog.AddCloseButton().Sends(setting, "Close");

    const SwitchRow music = AddSwitch(setting, "Music", "icon_sound", 179, "ToggleMute");
    setting.soundLabel = music.heading;
    setting.SoundCheckSprite = music.mark;

    const SwitchRow notice = AddSwitch(setting, "Notification", "icon_bell", 97, "ToggleNotification");
    setting.notificationLabel = notice.heading;
    setting.NotificationCheckSprite = notice.mark;

    // The languages of texts and of buttons are set apart, with their own methods and marks, so
    // the two can differ.
    const LanguageRow texts =
        AddLanguages(setting, "Texts", "icon_speech", -15, "SetJpLanguage", "SetEnLanguage");
    setting.languageLabel = texts.heading;
    setting.LanguageJpCheckSprite = texts.japaneseMark;
    setting.LanguageEnCheckSprite = texts.englishMark;

    const LanguageRow buttons =
        AddLanguages(setting, "Buttons", "icon_button", -157, "SetJpButtonLanguage", "SetEnButtonLanguage");
    setting.buttonLanguageLabel = buttons.heading;
    setting.ButtonLanguageJpCheckSprite = buttons.japaneseMark;
    setting.ButtonLanguageEnCheckSprite = buttons.englishMark;
    return setting;
}

}  // namespace scenes
