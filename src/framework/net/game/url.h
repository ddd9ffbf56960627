#pragma once

#include <string>
#include <string_view>

#include "framework/basic/game_settings.h"

namespace Harrowmere::Behaviour::Web::Json {

/// The addresses of the game server's endpoints. Their letter case, uneven as it is, matters.
struct URL {
    static std::string Main() { return GameSettings::Current().gameServer + "/plinkett4web/rest"; }

    static std::string UpdateUserStatus() { return Main() + "/user/updateUserStatus"; }
    static std::string LoadAdStatus() { return Main() + "/user/loadAdStatus"; }
    static std::string LoadAdStatusById() { return Main() + "/user/loadAdStatusById"; }
    static std::string LoadIncentiveFlgResource() { return Main() + "/user/loadIncentiveFlgResource"; }
    static std::string UtilFlags() { return Main() + "/user/checkUtil"; }
    static std::string RequestPresentList() { return Main() + "/user/requestPresentList"; }
    static std::string RequestPresentHistory() { return Main() + "/user/requestPresentHistory"; }
    static std::string RequestPresentItem() { return Main() + "/user/requestPresentItem"; }

    static std::string InsertUserLogin() { return Main() + "/history/insertUserLogin"; }
    static std::string InsertUserAction() { return Main() + "/history/insertUserAction"; }
    static std::string InsertUserPurchase() { return Main() + "/history/insertUserPurchase"; }
    static std::string InsertUserItems() { return Main() + "/history/insertUserItems"; }

    static std::string InsertUserScore() { return Main() + "/battle/insertUserScore"; }
    static std::string LoadRankingList() { return Main() + "/battle/loadRankingList"; }
    static std::string LoadStarRankingList() { return Main() + "/battle/loadStarRankingList"; }
    static std::string LoadDateTime() { return Main() + "/battle/loadDateTime"; }
    static std::string LoadCurrentEvent() { return Main() + "/battle/LoadCurrentEvent"; }
    static std::string LoadEventRewards() { return Main() + "/battle/LoadEventRewards"; }
    static std::string LoadEventUserRank() { return Main() + "/battle/LoadEventUserRank"; }
    static std::string InsertEventUserScore() { return Main() + "/battle/insertEventUserScore"; }
    static std::string DeleteUserEvent() { return Main() + "/battle/deleteUserEvent"; }

    /// An operation of the purchase server.
    static std::string Purchase(std::string_view name) {
        return GameSettings::Current().purchaseServer + "/Plinkett/Purchase/" + std::string(name);
    }
};

}  // namespace Harrowmere::Behaviour::Web::Json
