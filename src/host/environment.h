#pragma once

#include <filesystem>
#include <string>
#include <string_view>

/// What the player's desktop session says through its environment variables.
namespace host::Environment {

/// `$XDG_DATA_HOME/plinkett`, or its usual place in the home folder. Empty when there is no home either.
std::filesystem::path DataPath();

/// Likewise for `$XDG_CONFIG_HOME/plinkett`.
std::filesystem::path ConfigPath();

/// The locale's two-letter country code, or "US" for a locale that names no country.
std::string Country();

/// The English name of the locale's language, or "English" for one that is not known here.
std::string Language();

/// The kind of machine, like "Linux x86_64". It does not tell one machine from another.
std::string Machine();

/// Whether `text` is two capital letters.
bool IsCountryCode(std::string_view text);

}  // namespace host::Environment
