/*
 * Finds the player behind a request by device id, and gives endpoints their language choice and
 * plain reply.
 */
#include "server/call.h"

namespace server {

std::optional<Player> Call::FindPlayer(std::string_view field) const {
    const Json rows = database.Run("SELECT id, country FROM players WHERE device = ?", {request.Text(field)});
    // The device column is unique, so there is one row at most.
    if (rows.empty())
        return std::nullopt;
    return Player{rows[0]["id"], rows[0]["country"]};
}

Player Call::RequirePlayer(std::string_view field) const {
    if (const std::optional<Player> player = FindPlayer(field))
        return *player;
    throw Refusal(Refusal::Forbidden, "unknown device");
}

const char* LanguageOf(std::string_view country) {
    // Just these two spellings count: "Jp" or an empty country gives "en".
    return country == "JP" || country == "jp" ? "jp" : "en";
}

Json Done() {
    return {{"status", true}, {"eof", true}};
}

}  // namespace server
