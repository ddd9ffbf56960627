#pragma once

#include <memory>

#include "engine/scene/component.h"
#include "framework/net/game_server.h"

/// The window of the time-limited event, which ranks players by their stars in the event world.
class EventWindow : public engine::Component {
public:
    static inline std::shared_ptr<JsonOperation> userStatusOperation;  ///< The last upload started.

    /// Uploads the sum of the event world's stars. An upload that fails is made good by the next one.
    static void SaveUserEventData(int starNum);
};
