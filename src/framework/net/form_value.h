#pragma once

#include <charconv>
#include <iterator>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

/// A key or a value of a form. It is made from a text, a number or an enumerator, and may be absent.
class FormValue {
public:
    FormValue(std::nullopt_t) {}
    FormValue(const char* text) : FormValue(std::string(text)) {}
    FormValue(std::string_view text) : FormValue(std::string(text)) {}
    FormValue(std::string text) : texts(std::in_place, 1, std::move(text)) {}

    /// Decimal text with a point, whatever the locale.
    template <class Number>
    requires std::is_arithmetic_v<Number> FormValue(Number number) : FormValue(Decimal(number)) {}

    template <class Enum>
    requires std::is_enum_v<Enum> FormValue(Enum code) : FormValue(static_cast<long long>(code)) {}

    template <class T>
    FormValue(const std::optional<T>& value) : FormValue(value ? FormValue(*value) : std::nullopt) {}

    /// Several fields under one key. Inner arrays are flattened, and an absent element is an empty text.
    static FormValue Array(const std::vector<FormValue>& elements);

    bool IsAbsent() const { return !texts; }

    /// One text for each field that it fills. An absent value fills one with an empty text.
    std::vector<std::string> Texts() const { return texts.value_or(std::vector<std::string>(1)); }

    /// Its first text, or an empty one.
    std::string Text() const { return texts && !texts->empty() ? texts->front() : std::string(); }

private:
    static constexpr size_t kLongestDecimal = 330;  ///< Enough for any double without an exponent.

    template <class Number>
    static std::string Decimal(Number number) {
        char digits[kLongestDecimal];
        if constexpr (std::is_floating_point_v<Number>)
            return {digits, std::to_chars(digits, std::end(digits), number, std::chars_format::fixed).ptr};
        else
            return {digits, std::to_chars(digits, std::end(digits), number).ptr};
    }

    std::optional<std::vector<std::string>> texts;
};

/// Keys and values in turn: `{Post::DeviceID, id, Post::TotalPlaytime, 90}`.
using FormPairs = std::vector<FormValue>;
