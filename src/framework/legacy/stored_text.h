#pragma once

#include <string>
#include <string_view>

/// Texts that are kept in the stored settings, in files and in other encodings.
namespace UtilityOld {

/// Stores the Base64 form of the text's UTF-16LE bytes, and writes the stored settings out.
void SaveJapanese(std::string_view key, std::string_view text);

/// What `SaveJapanese` stored, or `def` when that is missing or empty. Throws when it is not Base64.
std::string GetJapanese(std::string_view key, std::string_view def);

/// Shift_JIS as UTF-8. A byte that is part of no character becomes U+FFFD. Throws `std::system_error` when
/// the system lacks the encoding.
std::string EncodeShiftJisToUnicode8(std::string bytes);

/// The lines of a file in the game's data folder, beside the save, joined without their breaks. Throws
/// `std::runtime_error` when the file cannot be read, when no data folder is known, and for a name that
/// leads out of the folder.
std::string GetTextFileToString(std::string_view pass);

}  // namespace UtilityOld
