#pragma once

#include <string>
#include <string_view>

/// A GUID as a value of its own, so that a store can tell it from any other text.
class Guid {
public:
    /// Takes 8-4-4-4-12 hexadecimal digits of either case, and throws `std::invalid_argument` otherwise.
    explicit Guid(std::string_view digits);

    /// In lower case.
    const std::string& Text() const { return text; }

    bool operator==(const Guid&) const = default;

private:
    std::string text;
};
