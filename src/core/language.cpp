#include "core/language.h"

#include "engine/scene/object.h"
#include "engine/storage/prefs.h"

bool IsTextJapanese() {
    return engine::Prefs::GetInt("Setting_Language_Key") == 0;
}

void PhraseLabel::AfterUpdate() {
    object().Get<engine::Label>()->SetText(IsTextJapanese() ? phrase.jp : phrase.en);
}
