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

/// Where the player's own file is, or an empty path when there is no place for it.
std::filesystem::path OwnFile() {
    const std::filesystem::path folder = Environment::ConfigPath();
    return folder.empty() ? "" : folder / "settings.toml";
}

}  // namespace

Settings Settings::Load(const std::filesystem::path& file) {
    Settings settings{.country = Environment::Country()};
    const std::filesystem::path path = file.empty() ? OwnFile() : file;
    if (path.empty())
        return settings;
    // A file that the player names may be a pipe or a device. Their own is a plain file or nothing, and a
    // link to nothing in its place is told as a named one is.
    const std::optional<std::string> text =
        file.empty() ? engine::ReadFileIfAny(path) : engine::ReadGivenFile(path);
    if (!text)
        return settings;
    try {
        ReadTable(toml::parse(*text, path.string()), "", settings);
    } catch (const toml::parse_error& error) {
        Reject(error.source(), error.description());
    }
    if (!settings.serverContent.empty() && settings.serverContent != server::kShowcase)
        settings.serverContent = path.parent_path() / settings.serverContent;
    return settings;
}

}  // namespace host
