#pragma once

#include <optional>
#include <string>
#include <vector>

class JsonReader;

/// What the game server answers about events.
namespace event_replies {

struct EventInformation {
    struct EventInfoDto {
        int eventId = 0;  ///< 0 or less when there is no event.
        std::string eventName;
        int rankingType01 = 0, rankingType02 = 0, rankingType03 = 0;
        std::string eventStartDatetime, eventEndDatetime;  ///< When it is shown.
        std::string ttlStartDatetime, ttlEndDatetime;      ///< When it can be played.
        std::optional<std::string> description01, description02,
            description03;  ///< Information, rules, notes.
        int rewardFlag = 0, activeFlag = 0;
        std::string eventNameEn;
        std::optional<std::string> description01En, description02En, description03En;

        void Read(JsonReader& json);
    };

    std::optional<EventInfoDto> EventInfoBean;

    void Read(JsonReader& json);
};

struct RankList {
    struct EventUserRankList {
        std::string deviceId;
        int userRank = 0;
        std::string userName;
        std::string countryCode;
        int userValue = 0;  ///< The stars earned in the event.

        void Read(JsonReader& json);
    };
    using SelfRank = EventUserRankList;

    SelfRank SelfUserRankDto;
    std::vector<EventUserRankList> EventUserRankDtoList;  ///< The best first.

    void Read(JsonReader& json);
};

struct EventReward {
    /// The present for one band of ranks.
    struct EventRewardDto {
        int id = 0;
        std::string eventId;
        int rankingCatId = 0, rankingStatus01 = 0;
        int ptNeededStart = 0, ptNeededEnd = 0;  ///< The band's first and last rank.
        int presentCatId = 0, presentId = 0, presentVolume = 0;
        std::string description, descriptionEn;

        void Read(JsonReader& json);
    };

    std::vector<EventRewardDto> EventRewardBeanList;

    void Read(JsonReader& json);
};

struct ServerDateTime {
    std::string dt_y, dt_M, dt_d, dt_h, dt_m, dt_s;

    void Read(JsonReader& json);
};

}  // namespace event_replies
