/*
 * Converts between UTF-8 and UTF-16LE bytes. Both directions repair the input before they hand it
 * to the library's converters, which throw on broken sequences.
 */
#include "framework/storage/utf16.h"

#include <utf8.h>

#include <cstdint>

namespace Utf16 {
namespace {

constexpr char16_t kReplacementCharacter = 0xfffd;

bool IsLead(char16_t unit) {
    return unit >= 0xd800 && unit <= 0xdbff;
}

bool IsTrail(char16_t unit) {
    return unit >= 0xdc00 && unit <= 0xdfff;
}

void ReplaceLoneSurrogates(std::u16string& units) {
    // At the last unit, `units[i + 1]` is the string's terminating zero, so a lead there counts as
    // alone.
    for (size_t i = 0; i < units.size(); ++i) {
        if (IsLead(units[i]) && IsTrail(units[i + 1]))
            ++i;
        else if (IsLead(units[i]) || IsTrail(units[i]))
            units[i] = kReplacementCharacter;
    }
}

}  // namespace

std::string FromUtf8(std::string_view text) {
    std::string bytes;
    // The low byte goes first: U+20AC becomes 0xac, 0x20.
    for (const char16_t unit : utf8::utf8to16(utf8::replace_invalid(std::string(text))))
        bytes += {static_cast<char>(unit & 0xff), static_cast<char>(unit >> 8)};
    return bytes;
}

std::string ToUtf8(std::string_view bytes) {
    std::u16string units;
    for (; bytes.size() >= kUnitBytes; bytes.remove_prefix(kUnitBytes))
        units += static_cast<char16_t>(static_cast<uint8_t>(bytes[0]) | static_cast<uint8_t>(bytes[1]) << 8);
    // Three bytes give one whole unit and one U+FFFD.
    if (!bytes.empty())
        units += kReplacementCharacter;
    ReplaceLoneSurrogates(units);
    return utf8::utf16to8(units);
}

}  // namespace Utf16
