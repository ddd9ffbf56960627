#include "framework/legacy/numbers.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>
#include <cmath>
#include <string>

namespace UtilityOld {
namespace {

constexpr std::array<std::string_view, 3> kCurrencySymbols = {"$", "¥", "￥"};
constexpr std::array<std::string_view, 6> kSignPatterns = {"0", "+0", "-0", "0+", "0-", "(0)"};

/// Whether a number may be dressed like this, with "0" standing for the number itself.
bool IsNumberPattern(std::string pattern) {
    std::erase_if(pattern, [](unsigned char letter) { return std::isspace(letter); });
    for (const std::string_view symbol : kCurrencySymbols) {
        if (const size_t at = pattern.find(symbol); at != std::string::npos) {
            pattern.erase(at, symbol.size());
            break;
        }
    }
    return std::ranges::find(kSignPatterns, pattern) != kSignPatterns.end();
}

bool IsBareNumber(std::string text) {
    const auto wholeEnd = std::ranges::find_first_of(text, std::string_view(".eE"));
    text.erase(std::remove(text.begin(), wholeEnd, ','), wholeEnd);

    // Read wide, so that a number too small for a float counts as zero and not as an error.
    double number = 0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, number);
    return error == std::errc() && stop == end && std::isfinite(static_cast<float>(number));
}

}  // namespace

bool IsNumeric(std::string_view stTarget) {
    const size_t first = stTarget.find_first_of("0123456789.");
    if (first == std::string_view::npos)
        return false;
    const size_t length = stTarget.find_last_of("0123456789.,") + 1 - first;
    return IsBareNumber(std::string(stTarget.substr(first, length))) &&
           IsNumberPattern(std::string(stTarget).replace(first, length, "0"));
}

int IntegerExtract(std::string_view text) {
    std::string digits(text);
    std::erase_if(digits, [](unsigned char letter) { return !std::isdigit(letter); });
    return std::stoi(digits);
}

}  // namespace UtilityOld
