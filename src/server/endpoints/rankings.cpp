/*
 * Stores scores and builds three rankings: best points, stars held and stars in an event. Each
 * query gives its rows best first and with a `player` column; Rank numbers them, picks out the
 * caller's row and cuts the list. The order of the SQL is therefore the ranking itself, and ties
 * are settled there by the earlier time or row.
 */
#include "server/endpoints/endpoints.h"

namespace server {
namespace {

// The values are the numbers that the request sends as `period`.
enum Period { All, Today, Yesterday };

struct Ranking {
    Json top = Json::array();
    Json own;  ///< Null for a player who is not ranked.
};

/// Numbers the rows, which come best first, and takes their `player` column away.
Ranking Rank(const Call& call, Json rows, const char* rankKey) {
    const std::optional<Player> player = call.FindPlayer();
    Ranking ranking;
    // Goes through all rows, also past `kListLength`, because the caller's rank may lie beyond the
    // list. With a limit of 100, a player in place 250 is missing from `top` but has 250 in `own`.
    for (size_t rank = 0; Json & row : rows) {
        // Must be read before the column is erased.
        const bool isOwn = player && row["player"] == player->id;
        row.erase("player");
        row[rankKey] = ++rank;
        // Copied before the row is moved into the list, which would leave it empty.
        if (isOwn)
            ranking.own = row;
        if (rank <= kListLength)
            ranking.top.push_back(std::move(row));
    }
    return ranking;
}

Json RankList(const Call& call, Json rows) {
    const Ranking ranking = Rank(call, std::move(rows), "rankNo");
    // Rank 0 stands for a player without a place, as ranks start at 1.
    return {{"rankList", ranking.top}, {"selfRank", ranking.own.is_null() ? Json(0) : ranking.own["rankNo"]}};
}

/// How the times in the period begin.
std::string TimePrefix(const Call& call) {
    switch (call.request.Number("period")) {
        case All:
            return "";
        case Today:
            return Format(call.now, "%F");
        case Yesterday:
            return Format(call.now - std::chrono::days(1), "%F");
        default:
            throw Refusal(Refusal::BadRequest, "period must be 0, 1 or 2");
    }
}

}  // namespace

Json InsertUserScore(const Call& call) {
    // Every score is a row of its own, and the best is chosen when the ranking is read, so that
    // each day can have its own.
    call.database.Run("INSERT INTO scores VALUES(?, ?, ?)",
                      {call.RequirePlayer().id, call.request.Number("user_value01"), Format(call.now)});
    return RecordPlayerReport(call);
}

Json LoadRankingList(const Call& call) {
    // Beside a lone MAX, SQLite takes the plain column `time` from the row with the highest
    // points, so ties go to whoever reached them first. A prefix such as "2024-05-10" matches all
    // times of that day.
    constexpr const char* kBestScores = R"(
        SELECT player, MAX(points) AS point, name AS userName, country AS countryCode, time AS insertTime
        FROM scores JOIN players ON players.id = player WHERE points > 0 AND time LIKE ? || '%'
        GROUP BY player ORDER BY point DESC, time, player)";
    return RankList(call, call.database.Run(kBestScores, {TimePrefix(call)}));
}

Json LoadStarRankingList(const Call& call) {
    return RankList(call, call.database.Run(R"(
        SELECT id AS player, stars AS point, name AS userName, country AS countryCode, stars_time AS insertTime
        FROM players WHERE stars > 0 ORDER BY stars DESC, stars_time, id)"));
}

Json LoadEventUserRank(const Call& call) {
    // A device id is its owner's password, so the list shows none.
    constexpr const char* kEventStars = R"(
        SELECT player, '' AS deviceId, name AS userName, country AS countryCode, score.stars AS userValue
        FROM event_scores AS score JOIN players ON players.id = player WHERE event = ? AND score.stars > 0
        ORDER BY score.stars DESC, score.rowid)";
    Ranking ranking =
        Rank(call, call.database.Run(kEventStars, {call.request.Number("event_id")}), "userRank");
    // The reply holds an object even for a player without a place.
    if (ranking.own.is_null())
        ranking.own = {{"userRank", 0}, {"userName", ""}, {"countryCode", ""}, {"userValue", 0}};
    // The caller gets back the id it sent itself.
    ranking.own["deviceId"] = call.request.Text("device_id");
    return {{"SelfUserRankDto", ranking.own}, {"EventUserRankDtoList", ranking.top}};
}

}  // namespace server
