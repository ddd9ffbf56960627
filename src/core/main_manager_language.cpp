/*
 * Keeps the language settings in the preferences and switches caption sprites between two sets of
 * names, of which the Japanese one carries a suffix. Both translations first fill in a missing
 * text language from the country, then check the button language before they rename anything. The
 * state of a caption is nothing but its sprite's name, so running the switch with the suffixes
 * swapped undoes it.
 */
#include <algorithm>
#include <array>
#include <string_view>

#include "core/global.h"
#include "core/main_manager.h"
#include "engine/scene/world.h"
#include "engine/storage/prefs.h"
#include "engine/widgets/sprite.h"

namespace {

using engine::Prefs;

/// The captions that are drawn in both languages, by their English names.
constexpr auto spriteTable = std::to_array<std::string_view>({
    "back_2",  "back",    "diamond_shop", "logo_1",      "logo_2",    "logo_4",    "logo_13",
    "logo_14", "logo_15", "logo_19",      "logo_20",     "logo_21",   "logo_24",   "logo_28",
    "logo_29", "logo_30", "logo_31",      "menu_help_2", "menu",      "menu_shop", "next",
    "prev",    "setting", "shop_2",       "sound",       "sound_off", "ranking",   "record",
});
constexpr std::string_view kJapaneseSuffix = "_jp";

void StoreIfAbsent(std::string_view key, int language) {
    if (!Prefs::Has(key))
        Prefs::SetInt(key, language);
}

void DefaultTextLanguage() {
    StoreIfAbsent(MainManager::settingLanguageKey,
                  Global::country == "JP" ? MainManager::languageJapanese : MainManager::languageEnglish);
}

// Takes fromSuffix off a name, looks up the rest in the table and appends toSuffix, so "menu"
// becomes "menu_jp". Running it twice is harmless: "menu_jp" ends with the empty suffix too, but
// is not in the table.
void SwitchCaptions(std::string_view fromSuffix, std::string_view toSuffix) {
    for (engine::Sprite* sprite : engine::FindAll<engine::Sprite>(engine::Search::All)) {
        std::string_view name = sprite->Name();
        if (!name.ends_with(fromSuffix))
            continue;
        name.remove_suffix(fromSuffix.size());
        if (std::ranges::find(spriteTable, name) != spriteTable.end())
            sprite->SetName(std::string(name).append(toSuffix));
    }
}

}  // namespace

bool MainManager::GetLanguageIsJapanese(bool buttonCheckFlag) {
    return Prefs::GetInt(buttonCheckFlag ? settingButtonLanguageKey : settingLanguageKey) == languageJapanese;
}

void MainManager::AllSpriteTranslationJapanese() {
    DefaultTextLanguage();
    StoreIfAbsent(settingButtonLanguageKey, languageEnglish);
    if (GetLanguageIsJapanese(true))
        SwitchCaptions("", kJapaneseSuffix);
}

void MainManager::AllSpriteTranslationEnglish() {
    DefaultTextLanguage();
    if (Prefs::GetInt(settingButtonLanguageKey) == languageEnglish)
        SwitchCaptions(kJapaneseSuffix, "");
}
