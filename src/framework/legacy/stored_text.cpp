/*
 * Brings text into UTF-8 from the stored settings, from Shift_JIS bytes and from files in the data
 * folder. Saving and loading a setting must stay mirror images, since loading undoes the encoding
 * steps in reverse order. A file name is resolved and checked before anything is read, and a
 * refusal is both logged and thrown.
 */
#include "framework/legacy/stored_text.h"

#include <fmt/core.h>
#include <iconv.h>

#include <algorithm>
#include <cerrno>
#include <memory>
#include <stdexcept>
#include <system_error>

#include "engine/storage/file.h"
#include "engine/storage/prefs.h"
#include "framework/basic/debug.h"
#include "framework/basic/game_settings.h"
#include "framework/storage/base64.h"
#include "framework/storage/utf16.h"

namespace UtilityOld {
namespace {

constexpr std::string_view kByteOrderMark = "\uFEFF";
constexpr std::string_view kReplacementCharacter = "\uFFFD";

/// Shift_JIS as files really use it: with the circled digits, and with ASCII's backslash and tilde.
constexpr char kShiftJis[] = "CP932";

/// The most UTF-8 that one byte of Shift_JIS turns into.
constexpr size_t kGreatestGrowth = 3;

}  // namespace

void SaveJapanese(std::string_view key, std::string_view text) {
    engine::Prefs::SetString(key, Base64::Encode(Utf16::FromUtf8(text)));
    engine::Prefs::Save();
}

std::string GetJapanese(std::string_view key, std::string_view def) {
    const std::string text = Utf16::ToUtf8(Base64::Decode(engine::Prefs::GetString(key)));
    return text.empty() ? std::string(def) : text;
}

std::string EncodeShiftJisToUnicode8(std::string bytes) {
    const iconv_t opened = iconv_open("UTF-8", kShiftJis);
    // NOLINTNEXTLINE(performance-no-int-to-ptr): iconv_open reports a failure so.
    if (opened == reinterpret_cast<iconv_t>(-1))
        throw std::system_error(errno, std::generic_category(), "cannot decode Shift_JIS");
    // Owned only after the check: a failed open gives -1 and not null, so the pointer would hand
    // it to `iconv_close`.
    const std::unique_ptr<void, int (*)(iconv_t)> decoder(opened, iconv_close);

    // With room for the worst case, `iconv` can't stop for lack of space, and each stop below
    // means a bad or cut-off character. The replacement is three bytes long too, so it keeps
    // within the same limit.
    std::string text(bytes.size() * kGreatestGrowth, '\0');
    char* in = bytes.data();
    char* out = text.data();
    size_t unread = bytes.size();
    size_t room = text.size();
    // `iconv` moves the pointers and counts past what it has converted, so a stop leaves them at
    // the bad byte. That one byte is replaced and decoding resumes after it.
    while (iconv(decoder.get(), &in, &unread, &out, &room) == static_cast<size_t>(-1)) {
        out = std::ranges::copy(kReplacementCharacter, out).out;
        room -= kReplacementCharacter.size();
        ++in;
        --unread;
    }
    // An "A" followed by a lone lead byte starts with 6 bytes of room, uses 1 and then 3, and is
    // cut to 4.
    text.resize(text.size() - room);
    return text;
}

namespace {

/// The file of that name in the data folder. Throws for a name that leads out of it, or when there is none.
std::filesystem::path InDataFolder(std::string_view pass) {
    const std::filesystem::path dataFolder = GameSettings::Current().saveFile.parent_path();
    const std::filesystem::path name(pass);
    // Normalising first folds the dots away: in `/data`, the name `a/../../b` becomes `/b`, whose
    // relative path `../b` is refused. An absolute name would replace the folder in this join, so
    // it is refused by itself.
    std::filesystem::path file = (dataFolder / name).lexically_normal();
    const std::filesystem::path within = file.lexically_relative(dataFolder);
    std::string refusal;
    if (dataFolder.empty())
        refusal = fmt::format("GetTextFileToString : no data folder to read \"{}\" from", pass);
    else if (name.is_absolute() || within.empty() || *within.begin() == "..")
        refusal = fmt::format("GetTextFileToString : \"{}\" leads out of the data folder", pass);
    if (!refusal.empty()) {
        Debug::LogError(refusal);
        throw std::runtime_error(refusal);
    }
    return file;
}

}  // namespace

std::string GetTextFileToString(std::string_view pass) {
    std::string text = engine::ReadFile(InDataFolder(pass));
    if (text.starts_with(kByteOrderMark))
        text.erase(0, kByteOrderMark.size());
    // Nothing takes the place of a break: the lines "ab" and "cd" become "abcd".
    std::erase_if(text, [](char letter) { return letter == '\r' || letter == '\n'; });
    return text;
}

}  // namespace UtilityOld
