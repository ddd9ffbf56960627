#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "server/content.h"
#include "server/database.h"
#include "server/local_time.h"
#include "server/request.h"

namespace server {

/// The most rows that a ranking or a list of presents shows.
inline constexpr size_t kListLength = 200;

struct Player {
    int id = 0;
    std::string country;
};

/// One request with all that an endpoint needs to answer it. It lasts as long as its transaction.
struct Call {
    const Request& request;
    const Content& content;
    Database& database;
    LocalTime now;

    /// The player whose device id is in this field. There is none on a first start, when the id is empty.
    std::optional<Player> FindPlayer(std::string_view field = "device_id") const;

    /// The same, for what only its owner may ask. Refuses the request when there is no such player.
    Player RequirePlayer(std::string_view field = "device_id") const;
};

/// "jp" or "en": the half of a bilingual text that a player in this country reads.
const char* LanguageOf(std::string_view country);

/// The reply that says no more than "done".
Json Done();

}  // namespace server
