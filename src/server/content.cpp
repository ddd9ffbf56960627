/*
 * Turns a content file into a checked Content. Load picks the path and reads the text, and Read
 * parses it with a limit on nesting, completes it against kShape, and then applies the rules that
 * a shape cannot express. The later checks index keys without testing for them, so they must run
 * after Complete. Each failure is thrown as an exception that names the key where there is one,
 * and Load puts the file's path in front.
 */
#include "server/content.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <fstream>
#include <limits>
#include <regex>
#include <set>
#include <stdexcept>

#include "server/server.h"

namespace server {
namespace {

namespace fs = std::filesystem;

/// Every key that a content file may have, with its default. A list shows one row.
constexpr const char* kShape = R"({
    "products": [{"id": 0, "name": "", "productId": "", "productType": 0}],
    "presents": [{"name": "", "type": 0, "amount": 1, "stars": 0, "message": {"jp": "", "en": ""}}],
    "dialogs": [{
        "id": 0, "activeFlg": 1, "startDatetime": "", "endDatetime": "", "dispType": 0, "intervalType": -1,
        "intervalVolume": 0, "stateCode": 0, "textCode": 0, "isOneTimeOnly": -1, "incentiveType": 0,
        "incentiveVolume": 0, "imageName": "", "url": "",
        "title": {"jp": "", "en": ""}, "message": {"jp": "", "en": ""},
        "textOk": {"jp": "", "en": ""}, "textNg": {"jp": "", "en": ""}}],
    "ads": [{
        "id": 0, "active": 1, "state01": 0, "state02": 0, "state03": 0, "state04": 0, "state05": 0,
        "string01": "", "string02": "", "string03": "", "string04": "", "string05": ""}],
    "event": {
        "id": 0, "shown": {"start": "", "end": ""}, "playable": {"start": "", "end": ""},
        "name": {"jp": "", "en": ""}, "information": {"jp": "", "en": ""},
        "rules": {"jp": "", "en": ""}, "notes": {"jp": "", "en": ""},
        "rewards": [{"firstRank": 1, "lastRank": 1, "type": 0, "amount": 1, "name": {"jp": "", "en": ""}}]},
    "promotion": ""
})";

// The key is the path to the value, such as "presents[0].amount"; it is empty for the top level.
void Expect(bool holds, const std::string& key, std::string_view expected) {
    if (!holds)
        throw std::runtime_error(fmt::format("{} must be {}", key.empty() ? "the content" : key, expected));
}

Json Complete(const Json& given, const Json& shape, const std::string& key);

Json CompleteObject(const Json& given, const Json& shape, const std::string& key) {
    Expect(given.is_object(), key, "an object");
    const std::string prefix = key.empty() ? "" : key + '.';
    // Unknown keys are refused and not ignored, since a misspelled key would otherwise pass while
    // its default silently took effect.
    for (const auto& [name, value] : given.items())
        Expect(shape.contains(name), prefix + name, "left out: there is no such key");

    Json object;
    for (const auto& [name, part] : shape.items()) {
        // An absent object or list starts out empty, and not as the sample in the shape. The
        // recursion then fills an object with its defaults, while a list stays without rows. An
        // absent number or text takes the shape's own value, so a present without "amount" gets 1.
        const Json absent = part.is_structured() ? Json(part.type()) : part;
        object[name] = Complete(given.value(name, absent), part, prefix + name);
    }
    return object;
}

/// Checks `given` against `shape`, and fills in what it leaves out.
Json Complete(const Json& given, const Json& shape, const std::string& key) {
    if (shape.is_object())
        return CompleteObject(given, shape, key);
    if (shape.is_array()) {
        Expect(given.is_array(), key, "a list");
        Json rows = Json::array();
        // The shape's one sample row serves for every given row. rows.size() is read before the
        // push, so it is the index of the row being checked.
        for (const Json& row : given)
            rows.push_back(Complete(row, shape.front(), fmt::format("{}[{}]", key, rows.size())));
        return rows;
    }
    if (shape.is_string()) {
        Expect(given.is_string(), key, "a text");
    } else {
        // The limit lets later code read these numbers as int without overflow. Comparing as
        // double avoids taking the absolute value of the smallest 64-bit integer, which would
        // itself overflow.
        Expect(given.is_number_integer() && std::abs(given.get<double>()) <= std::numeric_limits<int>::max(),
               key, "a whole number");
    }
    return given;
}

/// A present adds to what the player has, but for one of stages, whose stars the player may have beaten.
void ExpectGifts(const Json& presents) {
    constexpr int kFirstStageUnlock = 31;
    constexpr int kLastStageUnlock = 33;
    for (size_t index = 0; index < presents.size(); ++index) {
        const Json& present = presents[index];
        const int type = present["type"];
        // Types 31 to 33 may have an amount of 0 or less; for the others, 0 is refused.
        Expect(present["amount"] > 0 || (type >= kFirstStageUnlock && type <= kLastStageUnlock),
               fmt::format("presents[{}].amount", index),
               fmt::format(R"(1 or more, as the present "{}" is no present of stages)",
                           present["name"].get<std::string>()));
    }
}

/// A dialog that rewards its OK adds to what the player has.
void ExpectDialogRewards(const Json& dialogs) {
    constexpr int kRewardTypes[] = {1, 3, 21};  // Continue tickets, lives and diamonds.
    for (size_t index = 0; index < dialogs.size(); ++index) {
        const Json& dialog = dialogs[index];
        const int type = dialog["incentiveType"];
        // The default type 0 is not in the list, so a dialog without a reward may keep its volume
        // of 0. Type 21 with volume 0 is refused.
        Expect(dialog["incentiveVolume"] > 0 || std::ranges::count(kRewardTypes, type) == 0,
               fmt::format("dialogs[{}].incentiveVolume", index),
               fmt::format("1 or more, as the dialog {} has a reward", dialog["id"].get<int>()));
    }
}

void ExpectDistinct(const Json& file, const char* list, const char* key) {
    std::set<Json> seen;
    // Defaults count as values too: two products that both leave out their id both have 0, and the
    // second is refused.
    for (const Json& row : file[list])
        Expect(seen.insert(row[key]).second, fmt::format("{}[].{}", list, key), "different in every row");
}

LocalTime ReadTime(const std::string& text, LocalDay today, const std::string& key) {
    using namespace std::chrono;
    constexpr std::string_view kExpected = R"(a day and an hour, like "2025-07-20 10:00" or "+3 18:00")";
    // Group 1 holds relative days, groups 2 to 4 a calendar date, and group 5 the hour. One of the
    // two day forms matches, never both, and the minutes must be 00.
    const std::regex pattern(R"((?:([-+]\d{1,4})|(\d{4})-(\d\d)-(\d\d)) ([01]\d|2[0-3]):00)");
    std::smatch parts;
    Expect(std::regex_match(text, parts, pattern), key, kExpected);

    const auto number = [&parts](int part) { return std::stoi(parts[part]); };
    // With today at 2025-07-20, "+3 18:00" gives 2025-07-23 at 18:00.
    const year_month_day date =
        parts[1].matched ? year_month_day(today + days(number(1))) : year(number(2)) / number(3) / number(4);
    // The pattern checks digits only, so a day such as 2025-02-30 gets this far and is refused
    // here.
    Expect(date.ok(), key, kExpected);
    return LocalDay(date) + hours(number(5));
}

Content::Period ReadPeriod(const Json& event, const std::string& name, LocalDay today) {
    const std::string key = "event." + name;
    const Content::Period period{ReadTime(event[name]["start"], today, key + ".start"),
                                 ReadTime(event[name]["end"], today, key + ".end")};
    // An equal start and end is refused as well, so a period lasts at least an hour.
    Expect(period.start < period.end, key + ".end", "after the start");
    return period;
}

/// The whole file, which may be a pipe or a device as the player names it, and waits as long as its writer.
std::string ReadText(const fs::path& path) {
    // Far more than any list of products, presents and notices, and far less than would use up the memory.
    constexpr size_t kLongest = size_t{16} << 20;
    std::ifstream stream(path, std::ios::binary);
    std::string text;
    std::array<char, 1 << 16> block{};
    // The size is tested before each block of 64 KiB, so an endless source stops the loop at most
    // one block past the limit.
    while (stream && text.size() <= kLongest) {
        stream.read(block.data(), block.size());
        text.append(block.data(), static_cast<size_t>(stream.gcount()));
    }
    // The last, short read sets the end and fail bits, which is the normal way out of the loop.
    // Only a file that did not open or a bad stream is an error.
    if (!stream.is_open() || stream.bad())
        throw std::runtime_error("the file cannot be read");
    if (text.size() > kLongest)
        throw std::runtime_error(
            fmt::format("the file is over {} MiB, longer than any content", kLongest >> 20));
    return text;
}

/// Thrown by the parser's callback to stop it.
struct TooDeep {};

/// The file nests a few levels deep, as `kShape` does. The library copies a parsed tree by a recursion a
/// level deep, so what nests far deeper is refused as it is read.
Json ParseShallow(std::string_view text) {
    constexpr int kDeepestNesting = 64;
    const auto refuseTooDeep = [](int depth, Json::parse_event_t event, const Json& /*parsed*/) {
        // The outermost bracket has depth 0, so 64 levels pass and the 65th is refused. Returning
        // false would only discard the value and parse on, hence the throw.
        if ((event == Json::parse_event_t::object_start || event == Json::parse_event_t::array_start) &&
            depth >= kDeepestNesting)
            throw TooDeep();
        return true;
    };
    try {
        return Json::parse(text, refuseTooDeep);
    } catch (const TooDeep&) {
        // TooDeep is no std::exception, so it is turned into one here for Load to catch.
        throw std::runtime_error(
            fmt::format("the content nests more than {} deep, far deeper than any content", kDeepestNesting));
    }
}

fs::path Locate(const fs::path& file) {
    if (!file.empty() && file != kShowcase)
        return file;
    // Goes up from the program to its folder and then to the parent of that: a program in /usr/bin
    // gives /usr.
    const fs::path prefix = fs::canonical("/proc/self/exe").parent_path().parent_path();
    return prefix / "share/plinkett/resources/server" / (file.empty() ? "default.json" : "showcase.json");
}

}  // namespace

Content Content::Read(std::string_view text, const fs::path& folder, LocalDay today) {
    const Json given = ParseShallow(text);
    const Json file = Complete(given, Json::parse(kShape), "");
    ExpectDistinct(file, "products", "id");
    ExpectDistinct(file, "presents", "name");
    ExpectGifts(file["presents"]);
    ExpectDialogRewards(file["dialogs"]);

    Content content{.products = file["products"],
                    .presents = file["presents"],
                    .dialogs = file["dialogs"],
                    .ads = file["ads"]};
    // This asks the given text and not the completed file, which has an event with defaults even
    // when none was written.
    if (given.contains("event")) {
        const Json& event = file["event"];
        // The default id is 0, so an event that leaves its id out is refused.
        Expect(event["id"] > 0, "event.id", "1 or more");
        content.event = {event, ReadPeriod(event, "shown", today), ReadPeriod(event, "playable", today)};
    }
    // An absolute promotion path replaces the folder, as the path operator does; a relative one is
    // taken from the content file's folder.
    if (const std::string promotion = file["promotion"]; !promotion.empty())
        content.promotionFolder = folder / promotion;
    return content;
}

Content Content::Load(const fs::path& file, LocalDay today) {
    const fs::path path = Locate(file);
    try {
        return Read(ReadText(path), path.parent_path(), today);
    } catch (const std::exception& error) {
        throw std::runtime_error(fmt::format("{}: {}", path.string(), error.what()));
    }
}

}  // namespace server
