#include "host/settings.h"

#include <fmt/core.h>
#include <toml++/toml.h>

#include <algorithm>
#include <cctype>
#include <map>
#include <optional>
#include <stdexcept>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/net/url.h"
#include "engine/storage/file.h"
#include "host/environment.h"
#include "server/server.h"

namespace host {
namespace {

/// A kind of value: how it is checked and tidied, and what a player who got it wrong is told to write.
struct Rule {
    std::optional<std::string> (*read)(const std::string& text);
    std::string_view expected;
};

struct Key {
    std::string_view name;
    std::string Settings::*field;
    Rule rule;
};

std::optional<std::string> ReadServer(const std::string& text) {
    const auto url = engine::Url::Parse(text);
    return url && url->Text() == url->Origin() + '/' ? std::optional(url->Origin()) : std::nullopt;
}

std::optional<std::string> ReadPrivateServer(const std::string& text) {
    const auto url = engine::Url::Parse(text);
    return url && url->IsPrivate() ? ReadServer(text) : std::nullopt;
}

std::optional<std::string> ReadPrivatePage(const std::string& text) {
    const auto url = engine::Url::Parse(text);
    return url && url->IsPrivate() ? std::optional(url->Text()) : std::nullopt;
}

std::optional<std::string> ReadLink(const std::string& text) {
    return text.empty() || engine::Url::Parse(text) ? std::optional(text) : std::nullopt;
}

/// One step of an address's path, which can lead nowhere else.
std::optional<std::string> ReadFolder(const std::string& text) {
    const auto isPlain = [](unsigned char c) { return std::isalnum(c) || c == '_' || c == '-'; };
    return !text.empty() && std::ranges::all_of(text, isPlain) ? std::optional(text) : std::nullopt;
}

std::optional<std::string> ReadAccessCode(const std::string& text) {
    constexpr size_t kLength = 10;
    return text.size() == kLength ? ReadFolder(text) : std::nullopt;
}

std::optional<std::string> ReadCountry(const std::string& text) {
    return Environment::IsCountryCode(text) ? std::optional(text) : std::nullopt;
}

std::optional<std::string> ReadAnyText(const std::string& text) {
    return text.empty() ? std::nullopt : std::optional(text);
}

constexpr Rule kContent{ReadAnyText, R"(a content file, or "showcase")"};
constexpr Rule kServer{ReadServer, R"(a scheme and a host, like "http://example.com")"};
constexpr Rule kPrivateServer{
    ReadPrivateServer,
    R"(a scheme and a host, like "https://example.com" (plain http is for this machine only))"};
constexpr Rule kPrivatePage{
    ReadPrivatePage, R"(an address, like "https://example.com/about" (plain http is for this machine only))"};
constexpr Rule kLink{ReadLink, R"(an address, like "https://example.com/games")"};
constexpr Rule kAdUnit{ReadAnyText, "the id of an ad unit"};
constexpr Rule kSecret{ReadAnyText, "a text that is not empty"};
constexpr Rule kFolder{ReadFolder, "a name of letters, digits, - and _"};
constexpr Rule kAccessCode{ReadAccessCode, "ten letters or digits"};
constexpr Rule kCountry{ReadCountry, R"(two capital letters, like "JP")"};

constexpr Key kKeys[] = {
    {"servers.game", &Settings::gameServer, kPrivateServer},
    {"servers.purchase", &Settings::purchaseServer, kPrivateServer},
    {"servers.analytics", &Settings::analyticsServer, kPrivateServer},
    {"servers.promotion", &Settings::promotionServer, kServer},
    {"servers.content", &Settings::serverContent, kContent},
    {"servers.sample_page", &Settings::samplePage, kPrivatePage},
    {"ads.promotion_link", &Settings::promotionLink, kLink},
    {"ads.reward_id", &Settings::rewardAdUnitId, kAdUnit},
    {"promotion.access_code", &Settings::promotionAccessCode, kAccessCode},
    {"promotion.folder", &Settings::promotionFolder, kFolder},
    {"promotion.maker_page", &Settings::makerPage, kLink},
    {"device.country", &Settings::country, kCountry},
    {"storage.key_text", &Settings::storageKeyText, kSecret},
    {"storage.pass_phrase", &Settings::storagePassPhrase, kSecret},
    {"storage.salt", &Settings::storageSalt, kSecret},
};

[[noreturn]] void Reject(const toml::source_region& place, std::string_view problem) {
    throw std::runtime_error(fmt::format("{}:{}: {}", *place.path, place.begin.line, problem));
}

std::vector<std::string> ReadTexts(const toml::node& node, std::string_view name) {
    const toml::array* list = node.as_array();
    if (!list || !(list->empty() || list->is_homogeneous<std::string>()))
        Reject(node.source(), fmt::format("{} must be a list of texts", name));
    std::vector<std::string> texts;
    for (const toml::node& text : *list)
        texts.push_back(text.as_string()->get());
    return texts;
}

using AdText = Harrow::AdInfomation::Text;
using AdSize = Harrow::AdInfomation::AdMob::Size;
using AdId = std::variant<AdText*, int*, AdSize*>;

/// The id that a key names, if it names one.
std::optional<AdId> FindAdId(const std::string& name, Harrow::AdInfomation& ids) {
    const std::map<std::string, AdId> fields = {
        {"ads.mediation.banner.adUnitId", &ids.mediation.banner.adUnitId},
        {"ads.mediation.interstitial.adUnitId", &ids.mediation.interstitial.adUnitId},
        {"ads.adMob.interstitial.adUnitId", &ids.adMob.interstitial.adUnitId},
        {"ads.adMob.dialog.adUnitId", &ids.adMob.dialog.adUnitId},
        {"ads.adMob.dialog.size", &ids.adMob.dialog.size},
        {"ads.nend.banner.apiKey", &ids.nend.banner.apiKey},
        {"ads.nend.banner.spotID", &ids.nend.banner.spotID},
        {"ads.nend.interstitial.apiKey", &ids.nend.interstitial.apiKey},
        {"ads.nend.interstitial.spotID", &ids.nend.interstitial.spotID},
        {"ads.nend.icon.apiKey", &ids.nend.icon.apiKey},
        {"ads.nend.icon.spotID", &ids.nend.icon.spotID},
        {"ads.nend.dialog.apiKey", &ids.nend.dialog.apiKey},
        {"ads.nend.dialog.spotID", &ids.nend.dialog.spotID},
        {"ads.aster.icon.mediaCode", &ids.aster.icon.mediaCode},
        {"ads.gameFeat.icon.span", &ids.gameFeat.icon.span},
        {"ads.directTap.icon.appCode", &ids.directTap.icon.appCode},
        {"ads.inMobi.banner.appId", &ids.inMobi.banner.appId},
        {"ads.imobile.interstitial.publisherID", &ids.imobile.interstitial.publisherID},
        {"ads.imobile.interstitial.mediaId", &ids.imobile.interstitial.mediaId},
        {"ads.imobile.interstitial.spotId", &ids.imobile.interstitial.spotId},
        {"ads.zucks.interstitial.mediaId", &ids.zucks.interstitial.mediaId},
    };
    return fields.contains(name) ? std::optional(fields.at(name)) : std::nullopt;
}

void ReadAdId(const toml::node& node, std::string_view name, AdId field) {
    if (AdText** text = std::get_if<AdText*>(&field)) {
        if (!node.is_string())
            Reject(node.source(), fmt::format("{} must be a text", name));
        **text = node.as_string()->get();
        return;
    }
    const std::optional<int> number = node.is_integer() ? node.value<int>() : std::nullopt;
    if (!number)
        Reject(node.source(), fmt::format("{} must be a whole number", name));
    if (AdSize** size = std::get_if<AdSize*>(&field))
        **size = static_cast<AdSize>(*number);
    else
        *std::get<int*>(field) = *number;
}

void ReadTable(const toml::table& table, const std::string& prefix, Settings& settings) {
    for (const auto& [word, node] : table) {
        const std::string name = prefix + std::string(word.str());
        if (const Key* key = std::ranges::find(kKeys, name, &Key::name); key != std::end(kKeys)) {
            const auto value = node.is_string() ? key->rule.read(node.as_string()->get()) : std::nullopt;
            if (!value)
                Reject(node.source(), fmt::format("{} must be {}", name, key->rule.expected));
            settings.*key->field = *value;
        } else if (name == "debug.device_ids") {
            settings.debugDeviceIds = ReadTexts(node, name);
        } else if (name == "debug.overlay") {
            if (!node.is_boolean())
                Reject(node.source(), fmt::format("{} must be true or false", name));
            settings.debugOverlay = node.as_boolean()->get();
        } else if (const auto id = FindAdId(name, settings.adInfomation)) {
            ReadAdId(node, name, *id);
        } else if (node.is_table()) {
            ReadTable(*node.as_table(), name + '.', settings);
        } else {
            Reject(node.source(), fmt::format("{} is not a setting", name));
        }
    }
}

// The deepest setting has four parts, as `ads.mediation.banner.adUnitId` does. The TOML library walks what it
// has read by a recursion a level deep, so a file that nests far deeper is refused before it is parsed.
constexpr int kDeepestSetting = 4;
constexpr int kDeepestNesting = 32;
// Far longer than a file with every setting in it, and far shorter than would take the memory to parse.
constexpr size_t kLongestFile = size_t{1} << 20;

/// The line of a file that nests tables and lists more than `kDeepestNesting` deep, counting each part of a
/// dotted key or of a table's name as a level, as the parsed tree has them.
struct TooDeep {
    int line = 0;
};

/// Where a text in quotes ends: one or three quotes of either kind, the same again to close, and a backslash
/// escaping the next character in double quotes. Three quotes may close after one or two more.
size_t TextEnd(std::string_view text, size_t start) {
    const char quote = text[start];
    const size_t length = text.substr(start, 3) == std::string(3, quote) ? 3 : 1;
    const std::string_view closer = text.substr(start, length);
    size_t at = start + length;
    while (at < text.size() && text.substr(at, length) != closer)
        at += quote == '"' && text[at] == '\\' ? 2 : 1;
    const size_t end = std::min(at + length, text.size());
    size_t extra = 0;
    while (length == 3 && extra < 2 && end + extra < text.size() && text[end + extra] == quote)
        ++extra;
    return end + extra;
}

/// Walks the text as TOML lays it out: a line holds a key or a [table], a key's value may open lists and
/// inline tables, which hold values and keys of their own, and texts and comments hold no structure. Throws
/// `TooDeep` at the first level too many. What is not TOML is left for the parser to refuse.
void ExpectShallow(std::string_view text) {
    struct Open {
        char closer;  ///< `]` for a list or a [table]'s name, `}` for an inline table.
        int level;    ///< The level of what holds it; a [table]'s name has none.
    };
    constexpr int kTableName = -1;
    enum class Place { LineStart, Key, Value } place = Place::LineStart;
    int line = 1;
    int table = 0;  // The levels of the last [table]'s name.
    int level = 0;  // The level of the key or value that the text is in.
    std::vector<Open> open;
    const auto deeper = [&] {
        if (++level > kDeepestNesting)
            throw TooDeep{line};
    };
    const auto startKey = [&](int holder) {
        place = Place::Key;
        level = holder;
        deeper();
    };

    for (size_t at = 0; at < text.size(); ++at) {
        const char c = text[at];
        const bool closes = !open.empty() && c == open.back().closer;
        if (c == '\n') {
            ++line;
            if (open.empty()) {
                place = Place::LineStart;
                level = table;
            }
        } else if (c == ' ' || c == '\t' || c == '\r') {
            continue;
        } else if (c == '#') {
            at = std::min(text.find('\n', at), text.size()) - 1;
        } else if (c == '"' || c == '\'') {
            if (place == Place::LineStart)
                startKey(table);
            const size_t end = TextEnd(text, at);
            line += static_cast<int>(std::count(text.begin() + static_cast<ptrdiff_t>(at),
                                                text.begin() + static_cast<ptrdiff_t>(end), '\n'));
            at = end - 1;
        } else if (place == Place::LineStart && c == '[') {
            // A [table]'s name, or an [[array of tables]]'s, which adds a level for the array.
            const bool array = text.substr(at, 2) == "[[";
            at += array ? 1 : 0;
            open.push_back({']', kTableName});
            startKey(array ? 1 : 0);
        } else if (place == Place::LineStart) {
            startKey(table);
        } else if (place == Place::Key && c == '.') {
            deeper();
        } else if (place == Place::Key && c == '=') {
            place = Place::Value;
        } else if (closes && open.back().level == kTableName) {
            table = level;
            open.pop_back();
            at += text.substr(at, 2) == "]]" ? 1 : 0;
        } else if (place == Place::Value && (c == '[' || c == '{')) {
            open.push_back({c == '[' ? ']' : '}', level});
            if (c == '{')
                startKey(level);
            else
                deeper();
        } else if (place == Place::Value && c == ',' && !open.empty()) {
            level = open.back().level;
            if (open.back().closer == '}')
                startKey(level);
            else
                deeper();
        } else if (closes) {
            level = open.back().level;
            open.pop_back();
            place = Place::Value;
        }
    }
}

/// Where the player's own file is, or an empty path when there is no place for it.
std::filesystem::path OwnFile() {
    const std::filesystem::path folder = Environment::ConfigPath();
    return folder.empty() ? "" : folder / "settings.toml";
}

}  // namespace

Settings Settings::Load(const std::filesystem::path& file) {
    const std::filesystem::path path = file.empty() ? OwnFile() : file;
    if (path.empty())
        return Read("", "");
    // A file that the player names may be a pipe or a device. Their own is a plain file or nothing, and a
    // link to nothing in its place is told as a named one is.
    const std::optional<std::string> text =
        file.empty() ? engine::ReadFileIfAny(path) : engine::ReadGivenFile(path);
    return Read(text.value_or(""), path);
}

Settings Settings::Read(std::string_view text, const std::filesystem::path& path) {
    Settings settings{.country = Environment::Country()};
    if (text.size() > kLongestFile) {
        throw std::runtime_error(fmt::format("{}: the file is over {} MiB, longer than any settings",
                                             path.string(), kLongestFile >> 20));
    }
    try {
        ExpectShallow(text);
        ReadTable(toml::parse(text, path.string()), "", settings);
    } catch (const TooDeep& deep) {
        throw std::runtime_error(
            fmt::format("{}:{}: the tables nest more than {} deep, and no setting is more than {} deep",
                        path.string(), deep.line, kDeepestNesting, kDeepestSetting));
    } catch (const toml::parse_error& error) {
        Reject(error.source(), error.description());
    }
    if (!settings.serverContent.empty() && settings.serverContent != server::kShowcase)
        settings.serverContent = path.parent_path() / settings.serverContent;
    return settings;
}

}  // namespace host
