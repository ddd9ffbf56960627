#pragma once

#include <locale>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// Searching, joining and replacing in UTF-8 texts.
namespace UtilityOld {

inline constexpr std::string_view GET_TAG_STRING = "tag";

/// When two texts count as the same.
enum class CompareOptions {
    Collated,  ///< When a locale sorts them alike.
    Ordinal,
    OrdinalIgnoreCase,
};

/// No text has the empty word.
bool HasString(std::string_view target, std::string_view word);

/// The parts joined without a separator; nothing for an absent array.
std::optional<std::string> StringUnion(const std::optional<std::vector<std::string>>& text);

/// Puts the first element in place of every "#1", then the second in place of every "#2" of the result, and
/// so on. An absent element leaves its marker.
std::string ReplaceText(std::string text,
                        const std::optional<std::vector<std::optional<std::string>>>& change);

/// Replaces the first `count` occurrences, or all of them when `count` is negative. Without a locale in
/// `compInfo` the comparison is ordinal, whatever the options say.
std::string StringReplace(std::string_view input, std::string_view oldValue, std::string_view newValue,
                          int count, const std::locale* compInfo, CompareOptions compOptions);
std::string StringReplace(std::string_view input, std::string_view oldValue, std::string_view newValue,
                          int count, bool ignoreCase = false);

/// What stands between each `<tag>` and the next `</tag>`, in order. The tag is taken letter for letter.
/// Nothing when the text or the tag is empty.
std::optional<std::vector<std::string>> GetTagString(std::string_view text,
                                                     std::string_view tag = GET_TAG_STRING);

/// As `GetTagString`, with the tags around each text.
std::optional<std::vector<std::string>> GetTagStringHas(std::string_view text, std::string_view tag);

}  // namespace UtilityOld
