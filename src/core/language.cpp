/*
 * Chooses between Japanese and English; the flag passed to MainManager picks the setting for texts
 * (false) or for caption sprites (true).
 */
#include "core/language.h"

#include "core/main_manager.h"
#include "engine/scene/object.h"

bool IsTextJapanese() {
    return MainManager::GetLanguageIsJapanese(false);
}

std::string CaptionSprite(std::string_view name) {
    return std::string(name) + (MainManager::GetLanguageIsJapanese(true) ? "_jp" : "");
}

void PhraseLabel::AfterUpdate() {
    object().Get<engine::Label>()->SetText(IsTextJapanese() ? phrase.jp : phrase.en);
}
