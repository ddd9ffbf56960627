/*
 * Lower-cases a GUID's text before its shape is checked, so that equality ignores the case of the
 * input.
 */
#include "framework/storage/guid.h"

#include <algorithm>
#include <cctype>
#include <stdexcept>

#include "framework/basic/string.h"

Guid::Guid(std::string_view digits) : text(Harrowmere::Basic::String::ToLower(std::string(digits))) {
    constexpr std::string_view kShape = "xxxxxxxx-xxxx-xxxx-xxxx-xxxxxxxxxxxx";
    const auto fits = [](unsigned char c, char place) {
        return place == '-' ? c == '-' : std::isxdigit(c) != 0;
    };
    // A text of another length fails as well.
    if (!std::ranges::equal(text, kShape, fits))
        throw std::invalid_argument("The text is not a GUID");
}
