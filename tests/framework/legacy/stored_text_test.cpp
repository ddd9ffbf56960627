#include "framework/legacy/stored_text.h"

#include <gtest/gtest.h>

#include "engine/device/resources.h"
#include "engine/storage/file.h"
#include "engine/storage/prefs.h"
#include "support/temp_dir.h"

namespace {

using namespace UtilityOld;

TEST(LegacyStoredTexts, AreWrittenOutAsBase64OfUtf16) {
    const support::TempDir folder;
    const engine::Prefs prefs(folder / "prefs.json");
    EXPECT_EQ(GetJapanese("name", "nobody"), "nobody");

    SaveJapanese("name", "あA");
    EXPECT_NE(engine::ReadFile(folder / "prefs.json").find("\"QjBBAA==\""), std::string::npos);
    EXPECT_EQ(GetJapanese("name", "nobody"), "あA");

    engine::Prefs::SetString("name", "not Base64!");
    EXPECT_ANY_THROW(GetJapanese("name", "nobody"));
}

TEST(LegacyStoredTexts, AreDecodedFromShiftJis) {
    EXPECT_EQ(EncodeShiftJisToUnicode8("\x82\xa0\x95\x5c\xb1\\"), "あ表ｱ\\");
    EXPECT_EQ(EncodeShiftJisToUnicode8("\xffx\x82"), "\uFFFDx\uFFFD");
    EXPECT_EQ(EncodeShiftJisToUnicode8(""), "");
}

TEST(LegacyStoredTexts, AreReadFromAFileWithoutLineBreaks) {
    const support::TempDir folder;
    const std::string pass = relative(folder / "lines.txt", engine::Resources::AssetFolder());
    EXPECT_THROW(GetTextFileToString(pass), std::runtime_error);

    engine::ReplaceFile(folder / "lines.txt", "\uFEFFone \r\ntwo\n\nさん\n");
    EXPECT_EQ(GetTextFileToString(pass), "one twoさん");
}

}  // namespace
