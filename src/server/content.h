#pragma once

#include <filesystem>
#include <nlohmann/json.hpp>
#include <optional>
#include <string_view>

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

    /// Reads the text of a content file, whose promotion folder is in `folder`. Throws as `Load` does,
    /// without the file's name.
    static Content Read(std::string_view text, const std::filesystem::path& folder, LocalDay today);
};

}  // namespace server
