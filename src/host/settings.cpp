#include "host/settings.h"

#include <fmt/core.h>
#include <toml++/toml.h>

#include <algorithm>
#include <optional>
#include <stdexcept>
#include <string_view>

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

std::optional<std::string> ReadCountry(const std::string& text) {
    return Environment::IsCountryCode(text) ? std::optional(text) : std::nullopt;
}

std::optional<std::string> ReadFileName(const std::string& text) {
    return text.empty() ? std::nullopt : std::optional(text);
}

constexpr Rule kContent{ReadFileName, R"(a content file, or "showcase")"};
constexpr Rule kServer{ReadServer, R"(a scheme and a host, like "http://example.com")"};
constexpr Rule kPrivateServer{
    ReadPrivateServer,
    R"(a scheme and a host, like "https://example.com" (plain http is for this machine only))"};
constexpr Rule kPrivatePage{
    ReadPrivatePage, R"(an address, like "https://example.com/about" (plain http is for this machine only))"};
constexpr Rule kCountry{ReadCountry, R"(two capital letters, like "JP")"};

constexpr Key kKeys[] = {
    {"servers.game", &Settings::gameServer, kPrivateServer},
    {"servers.purchase", &Settings::purchaseServer, kPrivateServer},
    {"servers.analytics", &Settings::analyticsServer, kPrivateServer},
    {"servers.promotion", &Settings::promotionServer, kServer},
    {"servers.content", &Settings::serverContent, kContent},
    {"servers.sample_page", &Settings::samplePage, kPrivatePage},
    {"device.country", &Settings::country, kCountry},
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
        } else if (node.is_table()) {
            ReadTable(*node.as_table(), name + '.', settings);
        } else {
            Reject(node.source(), fmt::format("{} is not a setting", name));
        }
    }
}

/// The player's own file, or an empty path when there is none.
std::filesystem::path OwnFile() {
    const std::filesystem::path folder = Environment::ConfigPath();
    const std::filesystem::path file = folder / "settings.toml";
    std::error_code unreachable;
    return !folder.empty() && std::filesystem::exists(file, unreachable) ? file : "";
}

}  // namespace

Settings Settings::Load(const std::filesystem::path& file) {
    Settings settings{.country = Environment::Country()};
    const std::filesystem::path path = file.empty() ? OwnFile() : file;
    if (path.empty())
        return settings;
    try {
        ReadTable(toml::parse(engine::ReadFile(path), path.string()), "", settings);
    } catch (const toml::parse_error& error) {
        Reject(error.source(), error.description());
    }
    if (!settings.serverContent.empty() && settings.serverContent != server::kShowcase)
        settings.serverContent = path.parent_path() / settings.serverContent;
    return settings;
}

}  // namespace host
