#pragma once

#include <fmt/core.h>

#include <any>
#include <concepts>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "framework/basic/xml_element.h"

namespace Harrowmere::Basic {

/// Helpers for texts. A text is held as UTF-8, but its lengths and positions count 16-bit code units, as the
/// servers and the phone do. Broken UTF-8, and half of a character that a cut splits, become U+FFFD.
class String {
public:
    static int Length(std::string_view text);

    /// Joins the parts without a separator.
    static std::string Append(const std::vector<std::string>& text);

    /// Joins the text forms of any values; an empty `std::optional` adds nothing.
    template <class... Parts>
    static std::string Append(const Parts&... parts) {
        return (std::string() + ... + TextOf(parts));
    }

    /// Whether the two are equal when case is ignored.
    static bool CompareLikeSize(std::string_view a, std::string_view b);

    /// Of ASCII letters only, as in a country code.
    static std::string ToLower(std::string text);

    /// Each gives as much as the text has. `start` counts from 1.
    static std::string SubstringLeft(std::string_view target, int length);
    static std::string SubstringRight(std::string_view target, int length);
    static std::string SubstringMiddle(std::string_view target, int start);
    static std::string SubstringMiddle(std::string_view target, int start, int length);

    /// No text has the empty word.
    static bool HasString(std::string_view target, std::string_view word);

private:
    template <class T>
    static std::string TextOf(const T& value) {
        return fmt::format("{}", value);
    }
    template <class T>
    static std::string TextOf(const std::optional<T>& value) {
        return value ? TextOf(*value) : std::string();
    }
};

}  // namespace Harrowmere::Basic

namespace Harrow {

/// `String`, with numbered markers and XML on top.
class StringCustom : public Harrowmere::Basic::String {
public:
    static constexpr std::string_view ReplaceWord = "#";

    using String::Append;

    /// `top` and then the parts; empty when either is.
    static std::string Append(const std::convertible_to<std::string_view> auto& top,
                              const std::vector<std::string>& text) {
        return std::string_view(top).empty() || text.empty() ? "" : String::Append(top, String::Append(text));
    }

    /// Puts `after[0]` in place of every "#0", then `after[1]` in place of every "#1" of the result, and so
    /// on. An empty entry leaves its marker.
    static std::string OrderReplace(std::string before, const std::vector<std::string>& after);

    /// Reads a record from XML whose root element has the record's name; a nil root gives nothing. Throws
    /// `std::runtime_error` for any other text.
    static std::any ToXmlObject(std::string_view objectData, const XmlType& type) {
        return type.Read(objectData);
    }

    template <class T>
    static std::optional<T> ToXmlObject(std::string_view objectData) {
        const std::any record = ToXmlObject(objectData, XmlType::Of<T>());
        return record.has_value() ? std::optional(std::any_cast<T>(record)) : std::nullopt;
    }
};

}  // namespace Harrow
