#pragma once

#include <cstdint>
#include <string>

#include "engine/scene/component.h"
#include "framework/net/game/json_manager.h"

/// An example of a call to the game server that is watched every frame instead of given callbacks. It sends
/// one made-up player's status and logs the reply.
class SampleJson : public engine::Component {
public:
    struct UpdateUserStatus {
        int32_t user_id = 0;
        std::string deviceId;
        bool status = false;
        bool eof = false;

        void Read(JsonReader& json);
    };

    /// Dropped once it has failed or its reply has been logged.
    Harrowmere::Behaviour::Web::Json::JsonManager::Operation operation;

private:
    void Start() override;
    void Update() override;

    void LogReply();
};
