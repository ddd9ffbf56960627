#pragma once

#include <string>

#include "framework/basic/game_settings.h"

namespace Harrow {

/// Where the ad table comes from.
struct Url {
    static std::string Main() { return GameSettings::Current().gameServer; }
    static std::string LoadAdTable() { return Main() + "/plinkett4customweb/rest/ad/loadAdTable2"; }
};

}  // namespace Harrow
