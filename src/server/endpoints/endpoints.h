#pragma once

#include <string_view>

#include "server/call.h"

namespace server {

/// A path that is answered with JSON.
struct Endpoint {
    std::string_view method;
    std::string_view path;
    Json (*answer)(const Call&);

    /// Refuses the request when there is no such endpoint.
    static const Endpoint& Find(std::string_view method, std::string_view path);
};

// players.cpp
Json UpdateUserStatus(const Call& call);
Json CheckLoginBonus(const Call& call);
Json RecordPlayerReport(const Call& call);
Json RecordReport(const Call& call);

// rankings.cpp
Json InsertUserScore(const Call& call);
Json LoadRankingList(const Call& call);
Json LoadStarRankingList(const Call& call);
Json LoadEventUserRank(const Call& call);

// offers.cpp
Json RequestPresentList(const Call& call);
Json RequestPresentHistory(const Call& call);
Json RequestPresentItem(const Call& call);
Json LoadDialogs(const Call& call);
Json LoadAdTable(const Call& call);

// events.cpp
Json LoadDateTime(const Call& call);
Json LoadCurrentEvent(const Call& call);
Json LoadEventRewards(const Call& call);
Json InsertEventUserScore(const Call& call);

// purchases.cpp
Json GetProductList(const Call& call);
Json VerifyPurchase(const Call& call);
Json RecordFailedPurchase(const Call& call);

}  // namespace server
