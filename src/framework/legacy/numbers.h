#pragma once

#include <string_view>

/// Numbers in texts.
namespace UtilityOld {

/// Whether the text is a number that fits a float, written as Japanese and English write one. It may have
/// commas, a point and an exponent, and around it spaces, a currency symbol, and a sign or parentheses.
bool IsNumeric(std::string_view stTarget);

/// The number that the text's digits make when all else is dropped. Throws `std::invalid_argument` when there
/// is no digit, and `std::out_of_range` when the number is too large.
int IntegerExtract(std::string_view text);

}  // namespace UtilityOld
