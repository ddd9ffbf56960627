#include "framework/basic/string.h"

#include <utf8.h>

#include <algorithm>
#include <cctype>
#include <limits>
#include <locale>

namespace Harrowmere::Basic {
namespace {

constexpr char16_t kReplacementCharacter = 0xfffd;

std::u16string ToUnits(std::string_view text) {
    return utf8::utf8to16(utf8::replace_invalid(std::string(text)));
}

/// The units from `first`, counted from 0, as far as the text has them.
std::string Cut(const std::u16string& units, int first, int length) {
    const auto start = std::min(static_cast<size_t>(std::max(first, 0)), units.size());
    std::u16string part = units.substr(start, static_cast<size_t>(std::max(length, 0)));
    if (!part.empty() && part.front() >= 0xdc00 && part.front() <= 0xdfff)
        part.front() = kReplacementCharacter;
    if (!part.empty() && part.back() >= 0xd800 && part.back() <= 0xdbff)
        part.back() = kReplacementCharacter;
    return utf8::utf16to8(part);
}

}  // namespace

int String::Length(std::string_view text) {
    return static_cast<int>(ToUnits(text).size());
}

std::string String::Append(const std::vector<std::string>& text) {
    std::string joined;
    for (const std::string& part : text)
        joined += part;
    return joined;
}

std::string String::ToLower(std::string text) {
    std::ranges::transform(text, text.begin(), [](unsigned char letter) { return std::tolower(letter); });
    return text;
}

bool String::CompareLikeSize(std::string_view a, std::string_view b) {
    static const std::locale unicode("C.UTF-8");
    const auto upper = [](char16_t unit) { return std::toupper(static_cast<wchar_t>(unit), unicode); };
    return std::ranges::equal(ToUnits(a), ToUnits(b), {}, upper, upper);
}

std::string String::SubstringLeft(std::string_view target, int length) {
    return Cut(ToUnits(target), 0, length);
}

std::string String::SubstringRight(std::string_view target, int length) {
    const std::u16string units = ToUnits(target);
    return Cut(units, static_cast<int>(units.size()) - length, length);
}

std::string String::SubstringMiddle(std::string_view target, int start) {
    return SubstringMiddle(target, start, std::numeric_limits<int>::max());
}

std::string String::SubstringMiddle(std::string_view target, int start, int length) {
    return Cut(ToUnits(target), start - 1, length);
}

bool String::HasString(std::string_view target, std::string_view word) {
    return !word.empty() && target.find(word) != std::string_view::npos;
}

}  // namespace Harrowmere::Basic

std::string Harrow::StringCustom::OrderReplace(std::string before, const std::vector<std::string>& after) {
    for (size_t i = 0; i < after.size(); ++i) {
        if (after[i].empty())
            continue;
        const std::string marker = String::Append(ReplaceWord, i);
        for (size_t at = 0; (at = before.find(marker, at)) != std::string::npos; at += after[i].size())
            before.replace(at, marker.size(), after[i]);
    }
    return before;
}
