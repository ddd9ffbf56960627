/*
 * Reads and flips two flags of the save record that are stored inverted, where true means off, so
 * the readers negate them and the toggles save straight after the flip.
 */
#include "core/settings/switches.h"

#include "core/main_manager.h"
#include "core/save/save_data.h"

namespace switches {

bool IsMusicOn() {
    return !SaveData::instance->data.muteFlag;
}

bool IsNotificationOn() {
    return !SaveData::instance->data.notificationFlag;
}

void ToggleMusic() {
    bool& muted = SaveData::instance->data.muteFlag;
    muted = !muted;
    if (muted)
        MainManager::bgm->Stop();
    else
        MainManager::bgm->Play();
    SaveData::instance->Save();
}

void ToggleNotification() {
    bool& silenced = SaveData::instance->data.notificationFlag;
    silenced = !silenced;
    SaveData::instance->Save();
}

}  // namespace switches
