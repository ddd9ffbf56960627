/*
 * Maps the JSON of the server's event replies onto plain structs. Each Read hands the reader pairs
 * of a key and the field that receives it, and an outer reply reaches its inner structs through
 * fields of their types. The keys are the server's own spelling, so a field can be renamed but its
 * key must stay.
 */
#include "screens/event/event_replies.h"

#include "framework/net/json_reader.h"

namespace event_replies {

// The two pairs of times are easy to mix up: EventWindow takes the `ttl` pair for playing and the
// `event` pair for showing.
void EventInformation::EventInfoDto::Read(JsonReader& json) {
    json("eventId", eventId);
    json("eventName", eventName);
    json("rankingType01", rankingType01);
    json("rankingType02", rankingType02);
    json("rankingType03", rankingType03);
    json("eventStartDatetime", eventStartDatetime);
    json("eventEndDatetime", eventEndDatetime);
    json("ttlStartDatetime", ttlStartDatetime);
    json("ttlEndDatetime", ttlEndDatetime);
    json("description01", description01);
    json("description02", description02);
    json("description03", description03);
    json("rewardFlag", rewardFlag);
    json("activeFlag", activeFlag);
    json("eventNameEn", eventNameEn);
    json("description01En", description01En);
    json("description02En", description02En);
    json("description03En", description03En);
}

void EventInformation::Read(JsonReader& json) {
    // Optional, so users test it before they read the event.
    json("EventInfoBean", EventInfoBean);
}

// Serves both the player's own entry and each entry of the list.
void RankList::EventUserRankList::Read(JsonReader& json) {
    json("deviceId", deviceId);
    json("userRank", userRank);
    json("userName", userName);
    json("countryCode", countryCode);
    json("userValue", userValue);
}

void RankList::Read(JsonReader& json) {
    json("SelfUserRankDto", SelfUserRankDto);
    json("EventUserRankDtoList", EventUserRankDtoList);
}

void EventReward::EventRewardDto::Read(JsonReader& json) {
    json("id", id);
    // A text here, though EventInfoDto has its `eventId` as a number.
    json("eventId", eventId);
    json("rankingCatId", rankingCatId);
    json("rankingStatus01", rankingStatus01);
    json("ptNeededStart", ptNeededStart);
    json("ptNeededEnd", ptNeededEnd);
    json("presentCatId", presentCatId);
    json("presentId", presentId);
    json("presentVolume", presentVolume);
    json("description", description);
    json("descriptionEn", descriptionEn);
}

void EventReward::Read(JsonReader& json) {
    json("EventRewardBeanList", EventRewardBeanList);
}

// The parts stay texts, because EventTime::Read takes texts and does the checking. Case matters in
// the keys: `dt_M` is passed on as the month, and `dt_m` is another field.
void ServerDateTime::Read(JsonReader& json) {
    json("dt_y", dt_y);
    json("dt_M", dt_M);
    json("dt_d", dt_d);
    json("dt_h", dt_h);
    json("dt_m", dt_m);
    json("dt_s", dt_s);
}

}  // namespace event_replies
