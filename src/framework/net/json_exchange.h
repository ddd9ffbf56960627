#pragma once

#include <cstdint>
#include <optional>

#include "engine/net/web_request.h"

/// A request under way whose reply should be a JSON object. A routine asks it once a step how things stand.
class JsonExchange {
public:
    enum class State { Waiting, TimedOut, TransportError, NotJson, Answered };

    explicit JsonExchange(engine::WebRequest request);

    /// The limit is in seconds of game time: a request makes no progress while the game is paused.
    State Poll(std::optional<float> timeLimit = std::nullopt) const;

    /// Whether the reply, untrimmed, begins with "{" and ends with "}". The status plays no part.
    bool IsJson() const;

    const engine::WebRequest& Request() const { return request; }

    /// The reply with its secrets masked.
    std::string LogText() const;

private:
    engine::WebRequest request;
    int64_t startStep;
};
