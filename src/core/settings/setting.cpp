/*
 * Connects the settings window's rows to the switches and the two stored languages. A toggle or
 * choice changes the setting first and then redraws what depends on it, with the marks read back
 * from the setting rather than remembered here. The sound and notification marks are also
 * refreshed on each `Update`, while the language marks change only at `Start`, after a choice or
 * through their receivers.
 */
#include "core/settings/setting.h"

#include "core/dialog/message_window.h"
#include "core/language.h"
#include "core/main_manager.h"
#include "core/settings/switches.h"
#include "engine/scene/wiring.h"
#include "engine/storage/prefs.h"

namespace {

bool AreButtonsJapanese() {
    return MainManager::GetLanguageIsJapanese(true);
}

// Stores the choice under the given key, then runs the sprite translation for that language,
// whichever of the two languages the key belongs to.
void ChooseLanguage(std::string_view key, bool japanese) {
    engine::Prefs::SetInt(key, japanese ? MainManager::languageJapanese : MainManager::languageEnglish);
    if (japanese)
        MainManager::AllSpriteTranslationJapanese();
    else
        MainManager::AllSpriteTranslationEnglish();
}

}  // namespace

void Setting::Receivers(engine::ReceiverTable<Setting>& on) {
    on("ToggleMute", &Setting::ToggleMute);
    on("ToggleNotification", &Setting::ToggleNotification);
    on("SetJpLanguage", &Setting::SetJpLanguage);
    on("SetEnLanguage", &Setting::SetEnLanguage);
    on("SetJpButtonLanguage", &Setting::SetJpButtonLanguage);
    on("SetEnButtonLanguage", &Setting::SetEnButtonLanguage);
    on("Close", &Setting::Close);
    on("InitMute", &Setting::InitMute);
    on("InitNotification", &Setting::InitNotification);
    on("InitLanguage", &Setting::InitLanguage);
    on("InitButtonLanguage", &Setting::InitButtonLanguage);
}

void Setting::Describe(engine::Wiring& wiring) const {
    wiring.Needs(window, notificationLabel, soundLabel, languageLabel, buttonLanguageLabel, SoundCheckSprite,
                 NotificationCheckSprite, LanguageJpCheckSprite, LanguageEnCheckSprite,
                 ButtonLanguageJpCheckSprite, ButtonLanguageEnCheckSprite);
}

void Setting::Start() {
    ShowHeadings();
    InitLanguage();
    InitButtonLanguage();
}

// Polling lets these two marks follow a switch that was changed outside this window.
void Setting::Update() {
    InitMute();
    InitNotification();
}

void Setting::ToggleMute() {
    switches::ToggleMusic();
    InitMute();
}

void Setting::ToggleNotification() {
    switches::ToggleNotification();
    InitNotification();
}

void Setting::SetLanguage(bool japanese) {
    // Choosing the language already in use writes nothing and translates no sprites.
    if (IsTextJapanese() == japanese)
        return;
    ChooseLanguage(MainManager::settingLanguageKey, japanese);
    // Both calls read the language back, so they must come after it has been stored.
    ShowHeadings();
    InitLanguage();
}

void Setting::SetButtonLanguage(bool japanese) {
    if (AreButtonsJapanese() == japanese)
        return;
    ChooseLanguage(MainManager::settingButtonLanguageKey, japanese);
    // The headings are not redrawn here, since they follow the text language and not that of the
    // buttons.
    InitButtonLanguage();
}

void Setting::Close() {
    window->Close();
}

void Setting::InitMute() {
    ShowMark(SoundCheckSprite, switches::IsMusicOn());
}

void Setting::InitNotification() {
    ShowMark(NotificationCheckSprite, switches::IsNotificationOn());
}

// The two marks get opposite values from one test, so a refresh shows just one of them.
void Setting::InitLanguage() {
    ShowMark(LanguageJpCheckSprite, IsTextJapanese());
    ShowMark(LanguageEnCheckSprite, !IsTextJapanese());
}

void Setting::InitButtonLanguage() {
    ShowMark(ButtonLanguageJpCheckSprite, AreButtonsJapanese());
    ShowMark(ButtonLanguageEnCheckSprite, !AreButtonsJapanese());
}

// The headings are pictures, so a change of language swaps sprite names: the sound row shows
// tx_setting_4 in Japanese and tx_setting_2 otherwise.
void Setting::ShowHeadings() {
    const bool japanese = IsTextJapanese();
    notificationLabel->SetName(japanese ? "tx_setting_5" : "tx_setting_3");
    soundLabel->SetName(japanese ? "tx_setting_4" : "tx_setting_2");
    languageLabel->SetName(japanese ? "tx_setting_7" : "tx_setting_6");
    buttonLanguageLabel->SetName(japanese ? "tx_setting_9" : "tx_setting_8");
}

void Setting::ShowMark(const engine::Ref<engine::Sprite>& mark, bool shown) const {
    // A refresh during the fade is dropped, not queued: the sound and notification marks catch up
    // on a later `Update`, the language marks at their next Init call.
    if (!settingLogoFade)
        mark->object().SetActive(shown);
}
