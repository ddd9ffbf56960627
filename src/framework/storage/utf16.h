#pragma once

#include <string>
#include <string_view>

/// Texts as UTF-16LE bytes, two to a code unit. What is broken, in either direction, becomes U+FFFD.
namespace Utf16 {

constexpr size_t kUnitBytes = 2;

std::string FromUtf8(std::string_view text);
std::string ToUtf8(std::string_view bytes);

}  // namespace Utf16
