/*
 * Finds a form or query field by linear search, where the first of a repeated name wins, and
 * throws a 400 `Refusal` for one that is missing or malformed.
 */
#include "server/request.h"

#include <fmt/core.h>

#include <algorithm>
#include <charconv>

namespace server {

const std::string& Request::Text(std::string_view name) const {
    const auto field = std::ranges::find(fields, name, &Fields::value_type::first);
    if (field == fields.end())
        throw Refusal(Refusal::BadRequest, fmt::format("{} is missing", name));
    return field->second;
}

int Request::Number(std::string_view name) const {
    const std::string& text = Text(name);
    int number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    // Comparing `end` refuses "12a", which `from_chars` reads as 12; empty text and overflow come
    // back in `error`.
    if (error != std::errc() || end != text.data() + text.size() || number < 0)
        throw Refusal(Refusal::BadRequest, fmt::format("{} must be a whole number, 0 or more", name));
    return number;
}

}  // namespace server
