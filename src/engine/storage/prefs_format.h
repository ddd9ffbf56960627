#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace engine {

using PrefsValue = std::variant<int, float, std::string>;
using PrefsValues = std::map<std::string, PrefsValue, std::less<>>;

/// The stored settings as JSON: an object each for "ints", "floats" and "strings". What JSON cannot hold is
/// spelled out: a float as "nan", "inf" or "-inf", and text that is not UTF-8 as "hex:" and its bytes.
std::string FormatPrefs(const PrefsValues& values);

/// The reverse of `FormatPrefs`. Damaged text gives nothing.
std::optional<PrefsValues> ParsePrefs(std::string_view text);

}  // namespace engine
