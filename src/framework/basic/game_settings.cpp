#include "framework/basic/game_settings.h"

GameSettings& GameSettings::Current() {
    static GameSettings settings;
    return settings;
}
