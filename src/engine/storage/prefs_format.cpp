/*
 * Turns the settings map into JSON text and back. Writing picks a section from the type that a
 * value holds, while reading takes the type from the section's name, so the names in FormatPrefs
 * and ReadValue must stay in step. Keys and texts go through Escape on the way out and Unescape on
 * the way in. A failed Require on the way in ends in ParsePrefs, which then returns nothing at all
 * rather than a part of the settings.
 */
#include "engine/storage/prefs_format.h"

#include <fmt/format.h>
#include <utf8cpp/utf8.h>

#include <charconv>
#include <cmath>
#include <stdexcept>

#include "engine/storage/json.h"

namespace engine {
namespace {

using Json = nlohmann::json;

constexpr std::string_view kHexMark = "hex:";

void Require(bool sound) {
    if (!sound)
        throw std::invalid_argument("damaged");
}

/// Reads a number that fills the whole of `text`.
template <class Number>
Number ReadNumber(std::string_view text, auto... base) {
    // Empty text, a rest such as the "x" in "12x", and a number too large for its type all fail
    // here.
    Number number{};
    const auto [end, error] = std::from_chars(text.begin(), text.end(), number, base...);
    Require(error == std::errc() && end == text.end());
    return number;
}

// Valid text that starts with the mark is escaped too, or Unescape would take it for bytes:
// "hex:a" becomes "hex:6865783a61".
std::string Escape(const std::string& text) {
    if (utf8::is_valid(text.begin(), text.end()) && !text.starts_with(kHexMark))
        return text;
    std::string escaped(kHexMark);
    for (const unsigned char byte : text)
        escaped += fmt::format("{:02x}", byte);
    return escaped;
}

std::string Unescape(std::string_view text) {
    if (!text.starts_with(kHexMark))
        return std::string(text);
    text.remove_prefix(kHexMark.size());
    Require(text.size() % 2 == 0);
    std::string bytes;
    for (; !text.empty(); text.remove_prefix(2))
        bytes += static_cast<char>(ReadNumber<unsigned char>(text.substr(0, 2), 16));
    return bytes;
}

PrefsValue ReadValue(std::string_view section, const Json& value) {
    // Dumping and reading again refuses what is not a whole int: 1.5 leaves ".5" unread, and a
    // string keeps its quotes.
    if (section == "ints")
        return ReadNumber<int>(value.dump());
    if (section == "floats")
        return ReadNumber<float>(value.is_string() ? value.get<std::string>() : value.dump());
    Require(section == "strings" && value.is_string());
    return Unescape(value.get<std::string>());
}

}  // namespace

std::string FormatPrefs(const PrefsValues& values) {
    // An empty map must still give an object, since ParsePrefs refuses the null of a default Json.
    Json root = Json::object();
    for (const auto& [key, value] : values) {
        const std::string name = Escape(key);
        if (const int* whole = std::get_if<int>(&value))
            root["ints"][name] = *whole;
        else if (const float* real = std::get_if<float>(&value))
            root["floats"][name] = std::isfinite(*real) ? Json(*real) : Json(fmt::to_string(*real));
        else
            root["strings"][name] = Escape(std::get<std::string>(value));
    }
    return root.dump(2) + '\n';
}

std::optional<PrefsValues> ParsePrefs(std::string_view text) {
    const Json root = ParseJson(text);
    try {
        PrefsValues values;
        Require(root.is_object());
        for (const auto& [section, entries] : root.items()) {
            Require(entries.is_object());
            for (const auto& [name, value] : entries.items()) {
                Require(value.is_primitive());
                // A key found in two sections keeps its first value, and the sections come sorted
                // by name: floats, ints, strings.
                values.emplace(Unescape(name), ReadValue(section, value));
            }
        }
        return values;
    } catch (const std::invalid_argument&) {
        return std::nullopt;
    }
}

}  // namespace engine
