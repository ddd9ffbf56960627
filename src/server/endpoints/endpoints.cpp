/*
 * Ties each method and path to the function that answers it. A constant table holds the pairs, and
 * the lookup gives back a reference into it, through which the caller runs `answer` with its Call.
 * A request that fits no entry ends in a thrown Refusal, so a caller needs no check for a missing
 * result.
 */
#include "server/endpoints/endpoints.h"

#include <algorithm>

namespace server {
namespace {

// Paths are compared whole and with their case, which is not uniform here. The history paths share
// one handler, which stores the path with each report, so the reports can still be told apart.
constexpr Endpoint kEndpoints[] = {
    {"POST", "/plinkett4web/rest/user/updateUserStatus", UpdateUserStatus},
    {"POST", "/plinkett4web/rest/user/checkUtil", CheckLoginBonus},
    {"POST", "/plinkett4web/rest/user/loadIncentiveFlgResource", LoadDialogs},
    {"POST", "/plinkett4web/rest/user/requestPresentList", RequestPresentList},
    {"POST", "/plinkett4web/rest/user/requestPresentHistory", RequestPresentHistory},
    {"POST", "/plinkett4web/rest/user/requestPresentItem", RequestPresentItem},
    {"POST", "/plinkett4web/rest/history/insertUserLogin", RecordPlayerReport},
    {"POST", "/plinkett4web/rest/history/insertUserAction", RecordPlayerReport},
    {"POST", "/plinkett4web/rest/history/insertUserItems", RecordPlayerReport},
    {"POST", "/plinkett4web/rest/history/insertUserPurchase", RecordPlayerReport},
    {"POST", "/plinkett4web/rest/battle/insertUserScore", InsertUserScore},
    {"POST", "/plinkett4web/rest/battle/loadRankingList", LoadRankingList},
    {"POST", "/plinkett4web/rest/battle/loadStarRankingList", LoadStarRankingList},
    {"POST", "/plinkett4web/rest/battle/loadDateTime", LoadDateTime},
    {"POST", "/plinkett4web/rest/battle/LoadCurrentEvent", LoadCurrentEvent},
    {"POST", "/plinkett4web/rest/battle/LoadEventRewards", LoadEventRewards},
    {"POST", "/plinkett4web/rest/battle/LoadEventUserRank", LoadEventUserRank},
    {"POST", "/plinkett4web/rest/battle/insertEventUserScore", InsertEventUserScore},
    {"POST", "/plinkett4customweb/rest/ad/loadAdTable2", LoadAdTable},
    {"GET", "/Plinkett/Purchase/GetProductList", GetProductList},
    {"POST", "/Plinkett/Purchase/Purchase", VerifyPurchase},
    {"POST", "/Plinkett/Purchase/InsertHistoryPurchaseFailed", RecordFailedPurchase},
    {"GET", "/collect", RecordReport},
};

}  // namespace

const Endpoint& Endpoint::Find(std::string_view method, std::string_view path) {
    // Looks by path alone, so a path may stand here once: a second entry with another method would
    // not be reached.
    const Endpoint* endpoint = std::ranges::find(kEndpoints, path, &Endpoint::path);
    if (endpoint == std::end(kEndpoints))
        throw Refusal(Refusal::NotFound, "no such endpoint");
    // A GET of a listed POST path is told as the wrong method, not as missing.
    if (endpoint->method != method)
        throw Refusal(Refusal::WrongMethod, "wrong method");
    return *endpoint;
}

}  // namespace server
