/*
 * Checks texts kept in preferences, converted from Shift_JIS, or read from files in the data
 * folder. Each test that touches the disk has a temporary folder of its own, and the folder that
 * holds saveFile serves as the data folder.
 */
#include "framework/legacy/stored_text.h"

#include <gtest/gtest.h>

#include "engine/storage/file.h"
#include "engine/storage/prefs.h"
#include "framework/basic/game_settings.h"
#include "support/temp_dir.h"

namespace {

using namespace UtilityOld;

TEST(LegacyStoredTexts, AreWrittenOutAsBase64OfUtf16) {
    const support::TempDir folder;
    const engine::Prefs prefs(folder / "prefs.json");
    EXPECT_EQ(GetJapanese("name", "nobody"), "nobody");

    SaveJapanese("name", "あA");
    // "あA" is U+3042 U+0041, in little-endian bytes 42 30 41 00, which Base64 writes as QjBBAA==.
    EXPECT_NE(engine::ReadFile(folder / "prefs.json").find("\"QjBBAA==\""), std::string::npos);
    EXPECT_EQ(GetJapanese("name", "nobody"), "あA");

    // The default stands in only for a missing key; a stored value that cannot be decoded throws.
    engine::Prefs::SetString("name", "not Base64!");
    EXPECT_ANY_THROW(GetJapanese("name", "nobody"));
}

TEST(LegacyStoredTexts, AreDecodedFromShiftJis) {
    // The second byte of "表" is 0x5C, the code of a backslash, so it must be read together with
    // its lead byte.
    EXPECT_EQ(EncodeShiftJisToUnicode8("\x82\xa0\x95\x5c\xb1\\"), "あ表ｱ\\");
    EXPECT_EQ(EncodeShiftJisToUnicode8("\xffx\x82"), "\uFFFDx\uFFFD");
    EXPECT_EQ(EncodeShiftJisToUnicode8(""), "");
}

TEST(LegacyStoredTexts, AreReadFromAFileInTheDataFolderWithoutLineBreaks) {
    const support::TempDir folder;
    GameSettings::Current().saveFile = folder / "save.db";
    std::filesystem::create_directory(folder / "texts");
    EXPECT_THROW(GetTextFileToString("texts/lines.txt"), std::runtime_error);

    // The byte order mark and all line breaks go, but the space after "one" stays.
    engine::ReplaceFile(folder / "texts/lines.txt", "\uFEFFone \r\ntwo\n\nさん\n");
    EXPECT_EQ(GetTextFileToString("texts/lines.txt"), "one twoさん");
    EXPECT_EQ(GetTextFileToString("texts/../texts/lines.txt"), "one twoさん");
}

TEST(LegacyStoredTexts, AreNeverReadFromOutsideTheDataFolder) {
    const support::TempDir folder;
    engine::ReplaceFile(folder / "outside.txt", "secret");
    GameSettings::Current().saveFile = folder / "data/save.db";
    // What counts is where the path ends up: ".." is accepted above, as long as it stays inside
    // the folder.
    for (const std::string& name : {(folder / "outside.txt").string(), std::string("../outside.txt"),
                                    std::string("texts/../../outside.txt")})
        EXPECT_THROW(GetTextFileToString(name), std::runtime_error) << name;

    GameSettings::Current().saveFile.clear();
    // This name would reach the file if a missing data folder were taken for the root directory.
    const std::string atTheRoot = std::filesystem::relative(folder / "outside.txt", "/").string();
    EXPECT_THROW(GetTextFileToString(atTheRoot), std::runtime_error) << "with no data folder";
}

}  // namespace
