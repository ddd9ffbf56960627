#pragma once

#include <concepts>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Harrowmere::Basic::Data {

/// A list of texts in the stored settings: one entry holds them joined, and another the separator.
class Prefs {
public:
    /// Gives the text that was stored, or an empty one. Values that are not texts are left out.
    template <class T>
    static std::string Save(std::string_view key, std::string_view separator, const std::vector<T>& values) {
        if constexpr (std::convertible_to<T, std::string_view>)
            return SaveTexts(key, separator, {values.begin(), values.end()});
        else
            return SaveTexts(key, separator, std::vector<std::string_view>(values.size()));
    }

    /// Nothing when no list is stored. A list of anything but texts has `fallback` for each part.
    template <class T>
    static std::optional<std::vector<T>> Load(std::string_view key, const T& fallback = {}) {
        std::optional<std::vector<std::string>> parts = LoadTexts(key);
        if constexpr (std::same_as<T, std::string>)
            return parts;
        else if (parts && !SeparatorOf(key).empty())
            return std::vector<T>(parts->size(), fallback);
        else
            return std::nullopt;
    }

private:
    static std::string SaveTexts(std::string_view key, std::string_view separator,
                                 const std::vector<std::string_view>& texts);
    static std::optional<std::vector<std::string>> LoadTexts(std::string_view key);
    static std::string SeparatorOf(std::string_view key);
};

}  // namespace Harrowmere::Basic::Data
