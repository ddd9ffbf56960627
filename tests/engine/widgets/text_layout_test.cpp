#include "engine/widgets/text_layout.h"

#include <gtest/gtest.h>
#include <utf8cpp/utf8.h>

#include <string>

namespace {

using namespace engine;

/// The laid-out text, with a bar between its lines.
std::string Printed(const TextLayout& layout) {
    std::u32string text;
    for (size_t i = 0; i < layout.letters.size(); ++i) {
        if (i > 0 && layout.letters[i].pen.y != layout.letters[i - 1].pen.y)
            text += U'|';
        text += layout.letters[i].character;
    }
    return utf8::utf32to8(text);
}

TEST(TextLayoutTest, TextWrapsThenShrinksThenIsCutShort) {
    const struct {
        const char* text;
        Vec2 box;
        bool wraps;
        const char* printed;
        float fontSize;
    } cases[] = {
        {"one two\nthree", {0, 0}, true, "one two|three", 20},
        {"bubble bubble pop", {125, 0}, true, "bubble|bubble pop", 20},
        {"あいうえお", {61, 0}, true, "あいう|えお", 20},
        {"あいう。え", {61, 0}, true, "あい|う。え", 20},
        {"あい「う」", {61, 0}, true, "あい|「う」", 20},
        {"全ての色のバブルと同じとして扱います。",
         {305, 0},
         true,
         "全ての色のバブルと同じとして|扱います。",
         20},
        {"あカいうえお", {61, 0}, true, "あカい|うえお", 20},
        {"えらんだ、ぼうしをかぶる", {165, 0}, true, "えらんだ、|ぼうしをかぶる", 20},
        {"あいうえお", {76, 0}, false, "あいうえお", 15},
        {"あいうえおかきく", {61, 40}, true, "あいうえ|おかきく", 15},
        {"あいうえおかきく", {46, 0}, false, "あいう…", 11},
        {"あいうえおかきくけこ", {46, 30}, true, "あいうえ|おかき…", 11},
        {"a\xff\r", {0, 0}, false, "a\uFFFD", 20},
        {"", {10, 30}, true, "", 20},
    };
    for (const auto& c : cases) {
        const auto layout = TextLayout::Of(c.text, {.fontSize = 20, .box = c.box, .wraps = c.wraps});
        EXPECT_EQ(Printed(layout), c.printed);
        EXPECT_EQ(layout.fontSize, c.fontSize) << c.text;
    }
}

TEST(TextLayoutTest, JapaneseBreaksAtTheEndOfAPhraseOrShrinksToKeepItWhole) {
    const struct {
        const char* text;
        float size;
        Vec2 box;
        const char* printed;
        float fontSize;
    } cases[] = {
        // As in a present's row, and in a card of the shop.
        {"プリンケットへようこそ！", 19, {178, 54}, "プリンケットへ|ようこそ！", 19},
        {"コンティニューチケットをどうぞ", 19, {178, 54}, "コンティニューチケットを|どうぞ", 14},
        // One line at 12 would spare the short last line too, but a shrink for that counts from the size the
        // text fits at, not from the one that kept its phrase whole.
        {"コンティニューチケットをどうぞ", 19, {182, 54}, "コンティニューチケットを|どうぞ", 15},
        {"ステージに挑戦するためのポイントです", 15, {168, 48}, "ステージに挑戦するための|ポイントです", 14},
        // A particle ends a phrase only after a word that it can follow, and で begins できる as often.
        {"プレゼントをもらおう", 19, {156, 0}, "プレゼントを|もらおう", 19},
        {"どんなバブルでも破壊できます。", 15, {168, 48}, "どんなバブルでも|破壊できます。", 15},
        // A word longer than the line, however small, is broken where it must.
        {"コンティニューチケットコンティニューチケット",
         19,
         {100, 0},
         "コンティ|ニューチ|ケットコン|ティニュー|チケット",
         19},
    };
    for (const auto& c : cases) {
        const auto layout = TextLayout::Of(c.text, {.fontSize = c.size, .box = c.box, .wraps = true});
        EXPECT_EQ(Printed(layout), c.printed);
        EXPECT_EQ(layout.fontSize, c.fontSize) << c.text;
    }
}

TEST(TextLayoutTest, ColourCodesAreReadOnlyWhenAskedForAndWellFormed) {
    const std::string text = "a[FF0000]b[-]c[GG0000][12";
    EXPECT_EQ(Printed(TextLayout::Of(text, {})), text);

    const auto layout = TextLayout::Of(text, {.colorCodes = true});
    ASSERT_EQ(Printed(layout), "abc[GG0000][12");
    EXPECT_FALSE(layout.letters[0].color);
    EXPECT_EQ(layout.letters[1].color, Color::Hex(0xff0000));
    EXPECT_FALSE(layout.letters[2].color);
}

}  // namespace
