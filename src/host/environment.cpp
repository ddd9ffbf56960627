/*
 * Answers from the environment variables and uname, reading them afresh on each call. Both folders
 * follow one rule, the variable first and then the home folder, while country and language are cut
 * from the same locale name. What is missing or unknown gives a fallback or an empty path, not an
 * error.
 */
#include "host/environment.h"

#include <sys/utsname.h>

#include <algorithm>
#include <cstdlib>
#include <map>

namespace host::Environment {
namespace {

std::string Variable(const char* name) {
    const char* value = std::getenv(name);
    // An unset variable and an empty one look alike to the callers.
    return value ? value : "";
}

std::filesystem::path GameFolder(const char* variable, const char* belowHome) {
    // By the desktop's rules a relative path in such a variable counts for nothing.
    if (const std::filesystem::path base = Variable(variable); base.is_absolute())
        return base / "plinkett";
    const std::filesystem::path home = Variable("HOME");
    // An empty home stays empty, as joining would give a relative path below the working
    // directory.
    return home.empty() ? home : home / belowHome / "plinkett";
}

std::string LocaleName() {
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        if (std::string locale = Variable(name); !locale.empty())
            return locale;
    }
    return {};
}

}  // namespace

std::filesystem::path DataPath() {
    return GameFolder("XDG_DATA_HOME", ".local/share");
}

std::filesystem::path ConfigPath() {
    return GameFolder("XDG_CONFIG_HOME", ".config");
}

std::string Country() {
    // A locale is named like "ja_JP.UTF-8" or "de_DE@euro".
    const std::string locale = LocaleName();
    const std::string place = locale.substr(0, locale.find_first_of(".@"));
    // Without an underscore, npos + 1 wraps to 0 and the whole name stays: "C" fails the check and
    // gives "US", while "de_DE@euro" gives "DE".
    const std::string country = place.substr(place.find('_') + 1);
    return IsCountryCode(country) ? country : "US";
}

std::string Language() {
    static const std::map<std::string, std::string> kNames{
        {"de", "German"}, {"es", "Spanish"},    {"fr", "French"},  {"it", "Italian"}, {"ja", "Japanese"},
        {"ko", "Korean"}, {"pt", "Portuguese"}, {"ru", "Russian"}, {"zh", "Chinese"}};
    const std::string locale = LocaleName();
    // "pt_BR.UTF-8" is looked up as "pt"; "C" is not in the map and gives "English".
    const auto name = kNames.find(locale.substr(0, locale.find_first_of("_.@")));
    return name == kNames.end() ? "English" : name->second;
}

std::string Machine() {
    utsname system{};
    uname(&system);
    return std::string(system.sysname) + ' ' + system.machine;
}

bool IsCountryCode(std::string_view text) {
    return text.size() == 2 &&
           std::ranges::all_of(text, [](char letter) { return letter >= 'A' && letter <= 'Z'; });
}

}  // namespace host::Environment
