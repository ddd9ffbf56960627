/*
 * Answers what the game asks about the clock and the content's one optional event: its
 * description, its rewards and the player's score in it. Dates go out as text made from the call's
 * local time, while scores go into `event_scores`, from which the event ranking is read. Reading
 * works without an event and gives an empty answer; sending a score is refused unless the event is
 * playable.
 */
#include <algorithm>

#include "server/endpoints/endpoints.h"

namespace server {
namespace {

// Sent both as the event's ranking type and as the category of its rewards, so the two agree.
constexpr int kStarRanking = 4;

/// The game reads a date as one of the current year, so a time in another year becomes this year's edge.
std::string EventDate(LocalTime time, LocalTime now) {
    using namespace std::chrono;
    const year thisYear = year_month_day(DayOf(now)).year();
    // With now in 2024, an end on 2025-01-03 gives "12/31 24:00", and a start on 2023-12-20 gives
    // "01/01 00:00".
    if (time >= LocalDay((thisYear + years(1)) / January / 1))
        return "12/31 24:00";
    return Format(std::max<LocalTime>(time, LocalDay(thisYear / January / 1)), "%m/%d %H:%M");
}

// Two windows go out: `shown` as the event's dates and `playable` as the ttl dates. Scores are
// accepted by the second.
Json Describe(const Content::Event& event, LocalTime now) {
    const Json& details = event.details;
    Json bean = {{"eventId", details["id"]},
                 {"rankingType01", kStarRanking},
                 {"rankingType02", 0},
                 {"rankingType03", 0},
                 {"eventStartDatetime", EventDate(event.shown.start, now)},
                 {"eventEndDatetime", EventDate(event.shown.end, now)},
                 {"ttlStartDatetime", EventDate(event.playable.start, now)},
                 {"ttlEndDatetime", EventDate(event.playable.end, now)},
                 {"rewardFlag", details["rewards"].empty() ? 0 : 1},
                 {"activeFlag", 1}};
    // Each text fills two keys: `eventName` takes the Japanese and `eventNameEn` the English.
    const auto addText = [&bean](const std::string& key, const Json& text) {
        bean[key] = text["jp"];
        bean[key + "En"] = text["en"];
    };
    addText("eventName", details["name"]);
    addText("description01", details["information"]);
    addText("description02", details["rules"]);
    addText("description03", details["notes"]);
    return bean;
}

}  // namespace

Json LoadDateTime(const Call& call) {
    // The `-` drops leading zeros, so five past nine gives "9" and "5". All six parts come from
    // the same `call.now` and cannot straddle a second.
    const auto part = [&call](const char* pattern) { return Format(call.now, pattern); };
    return {{"dt_y", part("%Y")},  {"dt_M", part("%-m")}, {"dt_d", part("%-d")},
            {"dt_h", part("%-H")}, {"dt_m", part("%-M")}, {"dt_s", part("%-S")}};
}

Json LoadCurrentEvent(const Call& call) {
    const auto& event = call.content.event;
    return {{"EventInfoBean", event ? Describe(*event, call.now) : Json{{"eventId", 0}}}};
}

Json LoadEventRewards(const Call& call) {
    const int id = call.request.Number("event_id");
    Json bands = Json::array();
    // Another event's id gets an empty list, not a refusal.
    if (const auto& event = call.content.event; event && event->details["id"] == id) {
        for (const Json& reward : event->details["rewards"]) {
            // The size is read before the push, so the ids run 1, 2, 3.
            bands.push_back({{"id", bands.size() + 1},
                             {"eventId", std::to_string(id)},
                             {"rankingCatId", kStarRanking},
                             {"rankingStatus01", 0},
                             {"ptNeededStart", reward["firstRank"]},
                             {"ptNeededEnd", reward["lastRank"]},
                             {"presentCatId", reward["type"]},
                             {"presentId", 0},
                             {"presentVolume", reward["amount"]},
                             {"description", reward["name"]["jp"]},
                             {"descriptionEn", reward["name"]["en"]}});
        }
    }
    return {{"EventRewardBeanList", bands}};
}

Json InsertEventUserScore(const Call& call) {
    const int player = call.RequirePlayer().id;
    const int stars = call.request.Number("user_value04");
    const auto& event = call.content.event;
    // The start is inside the window and the end is outside it. A refusal here leaves neither a
    // score nor a report.
    if (!event || call.now < event->playable.start || call.now >= event->playable.end)
        throw Refusal(Refusal::Conflict, "no event is running");

    // A better score is a new row, so that of two equal scores the earlier one ranks first.
    const Json& id = event->details["id"];
    // With 10 stars stored, 12 removes the row and adds a new one; 8 or another 10 removes
    // nothing, and the insert is then ignored. This needs the table to refuse a second row for the
    // same event and player.
    call.database.Run("DELETE FROM event_scores WHERE event = ? AND player = ? AND stars < ?",
                      {id, player, stars});
    call.database.Run("INSERT OR IGNORE INTO event_scores VALUES(?, ?, ?)", {id, player, stars});
    return RecordPlayerReport(call);
}

}  // namespace server
