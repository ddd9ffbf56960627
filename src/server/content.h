#pragma once

#include <filesystem>
#include <nlohmann/json.hpp>
#include <optional>

#include "server/local_time.h"

namespace server {

using Json = nlohmann::json;

/// What the server offers, as docs/server.md describes it. Every row has all its keys, of the right types.
struct Content {
    struct Period {
        LocalTime start;
        LocalTime end;
    };

    struct Event {
        Json details;
        Period shown;
        Period playable;
    };

    Json products;
    Json presents;
    Json dialogs;
    Json ads;
    std::optional<Event> event;
    std::filesystem::path promotionFolder;  ///< Empty when there is no promotion.

    /// Relative dates count from `today`. Throws `std::runtime_error` with the file and the key at fault.
    static Content Load(const std::filesystem::path& file, LocalDay today);
};

}  // namespace server
