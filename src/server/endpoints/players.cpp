/*
 * Registers players by device id, grants the daily login bonus and stores the reports that games
 * send. UpdateUserStatus creates or finds the player's row, and the other calls that need a player
 * rely on that row. Reports from here and from the score and purchase handlers end in Record,
 * which masks secrets before anything is written.
 */
#include <fmt/format.h>
#include <openssl/rand.h>

#include <array>

#include "server/endpoints/endpoints.h"

namespace server {
namespace {

constexpr size_t kDeviceIdBytes = 16;
// Both limits count bytes, so 100 characters of three bytes each are already too long for a name.
constexpr size_t kLongestName = 256;
constexpr size_t kLongestCountry = 3;

std::string NewDeviceId() {
    std::array<unsigned char, kDeviceIdBytes> bytes{};
    // RAND_bytes gives 1 on success; with anything else the bytes must not become an id.
    if (RAND_bytes(bytes.data(), bytes.size()) != 1)
        throw std::runtime_error("no random numbers");
    // Two digits for each byte keep leading zeros, so the id has the 32 characters that
    // DeviceIdFor asks for.
    return fmt::format("{:02x}", fmt::join(bytes, ""));
}

/// A game keeps its first id for good, so one that another stand-in issued is welcome here too.
std::string DeviceIdFor(const Request& request) {
    const std::string& given = request.Text("device_id");
    if (given.empty())
        return NewDeviceId();
    // Capital digits are refused too, which leaves each id a single spelling to be looked up by.
    if (given.size() != 2 * kDeviceIdBytes ||
        given.find_first_not_of("0123456789abcdef") != std::string::npos)
        throw Refusal(Refusal::Forbidden, "unknown device");
    return given;
}

const std::string& ShortText(const Request& request, std::string_view name, size_t longest) {
    const std::string& text = request.Text(name);
    if (text.size() > longest)
        throw Refusal(Refusal::BadRequest, fmt::format("{} is too long", name));
    return text;
}

// `player` is null for a report that belongs to nobody known.
Json Record(const Call& call, const Json& player) {
    if (call.request.fields.empty())
        throw Refusal(Refusal::BadRequest, "the report is empty");
    Json fields = Json::object();
    for (const auto& [name, value] : call.request.fields) {
        // The purchase server's failure report names the device as generateId.
        const bool isSecret = name == "device_id" || name == "generateId" || name == "receipt";
        fields[name] = isSecret ? "***" : value;
    }
    // Text that is not valid UTF-8 would make `dump` throw; `replace` puts a substitute character
    // there, and the report is kept.
    call.database.Run("INSERT INTO reports VALUES(?, ?, ?, ?)",
                      {Format(call.now), player, call.request.path,
                       fields.dump(-1, ' ', false, Json::error_handler_t::replace)});
    return Done();
}

}  // namespace

Json UpdateUserStatus(const Call& call) {
    const Request& request = call.request;
    const std::string device = DeviceIdFor(request);
    // A known device makes the insert do nothing, so the select finds the id of a new and an old
    // player alike.
    call.database.Run("INSERT OR IGNORE INTO players(device) VALUES(?)", {device});
    const Json id = call.database.Run("SELECT id FROM players WHERE device = ?", {device})[0]["id"];
    call.database.Run("UPDATE players SET name = ?, country = ? WHERE id = ?",
                      {ShortText(request, "user_name", kLongestName),
                       ShortText(request, "country_code", kLongestCountry), id});
    // The time moves only when the count changes: 40 stars sent again keep their time, 45 get a
    // new one. The star ranking breaks ties by it, so repeated updates cost no place. `IS NOT`
    // also holds against a null.
    call.database.Run("UPDATE players SET stars = ?1, stars_time = ?2 WHERE id = ?3 AND stars IS NOT ?1",
                      {request.Number("user_state04"), Format(call.now), id});

    Json reply = Record(call, id);
    reply.update({{"user_id", id}, {"deviceId", device}, {"user_state05", ""}});
    for (const char* state : {"user_state01", "user_state02", "user_state03", "user_state04"})
        reply[state] = request.Text(state);
    return reply;
}

Json CheckLoginBonus(const Call& call) {
    const int player = call.RequirePlayer().id;
    // Days as year, month and day compare as text in the order of time.
    const std::string today = Format(call.now, "%F");
    const std::string yesterday = Format(call.now - std::chrono::days(1), "%F");
    const std::string last =
        call.database.Run("SELECT bonus_day FROM players WHERE id = ?", {player})[0].front();

    // A clock that is set back earns nothing.
    const bool isDue = last < today;
    if (isDue)
        call.database.Run("UPDATE players SET bonus_day = ? WHERE id = ?", {today, player});
    // `last` is still the day before the update. With 2024-05-09 stored, a call on 2024-05-10
    // gives 1 and 1, and a second one that day 0 and 0.
    return {{"bonus_flg", isDue ? 1 : 0}, {"is_renzoku", last == yesterday ? 1 : 0}, {"eof", true}};
}

Json RecordPlayerReport(const Call& call) {
    // A game without an id yet may still report; one that names a device must be a known player.
    const bool isFirstStart = call.request.Text("device_id").empty();
    return Record(call, isFirstStart ? Json() : Json(call.RequirePlayer().id));
}

Json RecordReport(const Call& call) {
    return Record(call, nullptr);
}

}  // namespace server
