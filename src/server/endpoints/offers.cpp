/*
 * Serves what the content offers a player: presents, dialogs and ads. Presents become rows of the
 * player's own, pending while `taken_time` is null, and asking for the pending list is what
 * creates them. Taking one sets that time, which moves it from the pending list to the history.
 * Dialogs and ads come straight from the content and leave the database alone.
 */
#include "server/endpoints/endpoints.h"

namespace server {
namespace {

// Serves both lists, as `pending` picks the rows without or with a taken time. Pending rows tie on
// their null time and so come by id, while the history starts with the latest taken.
Json ListPresents(const Call& call, const Player& player, bool pending) {
    constexpr const char* kPresents = R"(
        SELECT id, player AS userId, 0 AS senderId, type AS presentType, stars AS elementId,
               amount AS elementVolume, taken_time IS NULL AS isPending, sent_time AS insertDatetime,
               IFNULL(taken_time, '') AS presentGetTime,
               CASE ? WHEN 'jp' THEN message_jp ELSE message_en END AS userMessage
        FROM presents WHERE player = ? AND isPending = ? ORDER BY taken_time DESC, id LIMIT ?)";
    const Json rows =
        call.database.Run(kPresents, {LanguageOf(player.country), player.id, pending ? 1 : 0, kListLength});
    return {{"page_max", 1}, {"present_list", rows}};
}

}  // namespace

Json RequestPresentList(const Call& call) {
    // Each present of the content is sent to a player the first time they look.
    const Player player = call.RequirePlayer();
    for (const Json& present : call.content.presents) {
        // Both languages are stored, and the list picks one by the player's country when it is
        // read.
        call.database.Run("INSERT OR IGNORE INTO presents VALUES(NULL, ?, ?, ?, ?, ?, ?, ?, ?, NULL)",
                          {player.id, present["name"], present["type"], present["stars"], present["amount"],
                           present["message"]["jp"], present["message"]["en"], Format(call.now)});
    }
    return ListPresents(call, player, true);
}

Json RequestPresentHistory(const Call& call) {
    return ListPresents(call, call.RequirePlayer(), false);
}

Json RequestPresentItem(const Call& call) {
    const int player = call.RequirePlayer().id;
    const int id = call.request.Number("present_id");
    // The player is part of the search, so somebody else's present looks the same as one that does
    // not exist.
    const Json rows =
        call.database.Run("SELECT taken_time FROM presents WHERE id = ? AND player = ?", {id, player});
    if (rows.empty())
        throw Refusal(Refusal::NotFound, "no such present");
    // Told again, when the game had no answer the first time: it is still taken once, when it was.
    if (rows[0]["taken_time"].is_null())
        call.database.Run("UPDATE presents SET taken_time = ? WHERE id = ?", {Format(call.now), id});
    return Done();
}

Json LoadDialogs(const Call& call) {
    const int type = call.request.Number("disp_type");
    const char* language = LanguageOf(call.request.Text("country_code"));
    Json dialogs = Json::array();
    // Each dialog is a copy, because its texts are replaced below and the content must keep all
    // languages for later calls.
    for (Json dialog : call.content.dialogs) {
        if (dialog["dispType"] != type)
            continue;
        // Turns {"jp": ..., "en": ...} into the one text; `get` copies it out before the object
        // that holds it is overwritten.
        for (const char* text : {"title", "message", "textOk", "textNg"})
            dialog[text] = dialog[text][language].get<std::string>();
        dialogs.push_back(std::move(dialog));
    }
    return {{"incentive_list", dialogs}};
}

Json LoadAdTable(const Call& call) {
    Json reply = Done();
    reply["list"] = call.content.ads;
    return reply;
}

}  // namespace server
