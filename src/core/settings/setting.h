#pragma once

#include "engine/scene/object.h"
#include "engine/widgets/sprite.h"

class MessageWindow;

/// The title screen's settings window: the music, the lives-full notification, and the languages of the texts
/// and of the buttons.
class Setting : public engine::Component {
public:
    engine::Ref<engine::Sprite> settingLogo;
    bool settingLogoFade = false;  ///< While it is set, the check marks stay as they are.
    engine::Ref<MessageWindow> window;
    engine::Ref<engine::Object> Filter;

    // The rows' headings, which follow the text language.
    engine::Ref<engine::Sprite> notificationLabel;
    engine::Ref<engine::Sprite> soundLabel;
    engine::Ref<engine::Sprite> languageLabel;
    engine::Ref<engine::Sprite> buttonLanguageLabel;

    engine::Ref<engine::Sprite> SoundCheckSprite;
    engine::Ref<engine::Sprite> NotificationCheckSprite;
    engine::Ref<engine::Sprite> LanguageJpCheckSprite;
    engine::Ref<engine::Sprite> LanguageEnCheckSprite;
    engine::Ref<engine::Sprite> ButtonLanguageJpCheckSprite;
    engine::Ref<engine::Sprite> ButtonLanguageEnCheckSprite;

    void ToggleMute();
    void ToggleNotification();
    void SetJpLanguage() { SetLanguage(true); }
    void SetEnLanguage() { SetLanguage(false); }
    void SetJpButtonLanguage() { SetButtonLanguage(true); }
    void SetEnButtonLanguage() { SetButtonLanguage(false); }
    void Close();

    // Each brings its row's marks up to date.
    void InitMute();
    void InitNotification();
    void InitLanguage();
    void InitButtonLanguage();

    void Describe(engine::Wiring& wiring) const override;
    static void Receivers(engine::ReceiverTable<Setting>& on);

private:
    void Start() override;
    void Update() override;

    void SetLanguage(bool japanese);
    void SetButtonLanguage(bool japanese);
    void ShowHeadings();
    void ShowMark(const engine::Ref<engine::Sprite>& mark, bool shown) const;
};
