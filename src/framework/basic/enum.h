#pragma once

#include <algorithm>
#include <charconv>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "framework/basic/string.h"

namespace Harrow {

/// The text that stands for a member of an enumeration on screen.
struct EnumLabelAttribute {
    std::string Label;
};

}  // namespace Harrow

namespace Harrowmere::Basic {

/// One member of an enumeration. An enumeration that is parsed or labelled lists its members beside itself:
///
///     std::vector<EnumMember<Tint>> MembersOf(Tint) { return {{Tint::Red, "Red"}, {Tint::Blue, "Blue"}}; }
template <class T>
struct EnumMember {
    T value;
    std::string_view name;
    std::optional<Harrow::EnumLabelAttribute> label;
};

/// Reads a value of an enumeration from a member's exact name, or from any number.
class Enum {
public:
    template <class T>
    static T Parse(const auto& value, T defaultValue) {
        const std::string text = String::Append(value);
        const std::vector<EnumMember<T>> members = MembersOf(defaultValue);
        if (const auto named = std::ranges::find(members, text, &EnumMember<T>::name); named != members.end())
            return named->value;

        std::underlying_type_t<T> number{};
        const char* end = text.data() + text.size();
        const auto [stop, error] = std::from_chars(text.data(), end, number);
        return error == std::errc() && stop == end ? static_cast<T>(number) : defaultValue;
    }

    /// The default is the member with the lowest number, a negative one counting as very large.
    template <class T>
    static T Parse(const auto& value) {
        const auto number = [](const EnumMember<T>& member) {
            return static_cast<std::make_unsigned_t<T>>(member.value);
        };
        const std::vector<EnumMember<T>> members = MembersOf(T());
        return Parse<T>(value, std::ranges::min(members, {}, number).value);
    }
};

}  // namespace Harrowmere::Basic

namespace Harrow {

/// The labels of enumerations.
class Ext {
public:
    /// Throws `std::invalid_argument` for a value without a label.
    template <class T>
    static std::string ToLabel(T value) {
        const auto members = MembersOf(value);
        const auto member = std::ranges::find(members, value, &Harrowmere::Basic::EnumMember<T>::value);
        const auto isAbsent = [](const auto& label) { return !label; };
        return ThrowIf(member == members.end() ? std::nullopt : member->label, isAbsent,
                       std::invalid_argument("属性が設定されていません。"))
            ->Label;
    }

    template <class T>
    static T ThrowIf(T value, const auto& predicate, const auto& exception) {
        if (predicate(value))
            throw exception;
        return value;
    }
};

}  // namespace Harrow
