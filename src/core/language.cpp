#include "core/language.h"

#include "core/main_manager.h"
#include "engine/scene/object.h"

bool IsTextJapanese() {
    return MainManager::GetLanguageIsJapanese(false);
}

void PhraseLabel::AfterUpdate() {
    object().Get<engine::Label>()->SetText(IsTextJapanese() ? phrase.jp : phrase.en);
}
