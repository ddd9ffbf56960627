/*
 * Checks helpers for lists, replacement, numbered markers, tags and numbers, mostly at their
 * limits. Several return an optional, and the tests keep an empty list apart from no list at all.
 */
#include "framework/legacy/text.h"

#include <gtest/gtest.h>

#include "framework/legacy/numbers.h"
#include "framework/legacy/values.h"

namespace {

using namespace UtilityOld;
using Texts = std::vector<std::string>;

TEST(LegacyArrays, AreCutPaddedAndInsertedInto) {
    const std::optional<Texts> pq = Texts{"p", "q"};
    EXPECT_EQ(ExtendCollection(1, pq), Texts{"p"});
    EXPECT_EQ(ExtendCollection(3, pq), (Texts{"p", "q", ""}));
    // Cutting to nothing gives no list rather than an empty one.
    EXPECT_FALSE(ExtendCollection(0, pq));
    EXPECT_FALSE(ExtendCollection<int>(1, std::nullopt));

    EXPECT_EQ(InsertCollection(0, "r", pq), (Texts{"r", "p", "q"}));
    // An index equal to the size appends; anything beyond it or below 0 gives no list.
    EXPECT_EQ(InsertCollection(2, "r", pq), (Texts{"p", "q", "r"}));
    EXPECT_FALSE(InsertCollection(3, "r", pq));
    EXPECT_FALSE(InsertCollection(-1, "r", pq));
    EXPECT_FALSE(InsertCollection<int>(0, 1, std::nullopt));
}

TEST(LegacyTexts, AreReplacedALimitedNumberOfTimes) {
    const struct {
        const char *input, *oldValue, *newValue;
        int count;
        bool ignoreCase;
        const char* result;
    } cases[] = {
        {"a-b-b-b", "b", "c", 2, false, "a-c-c-b"}, {"a-b-B-b", "b", "bb", -1, false, "a-bb-B-bb"},
        {"a-b", "b", "c", 0, false, "a-b"},         {"a-b", "", "c", -1, false, "a-b"},
        {"B-b-B", "b", "c", 2, true, "c-c-B"},      {"あＢいｂ", "ｂ", "", -1, true, "あい"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(StringReplace(c.input, c.oldValue, c.newValue, c.count, c.ignoreCase), c.result);
    EXPECT_EQ(StringReplace("Bb", "b", "c", -1, nullptr, CompareOptions::OrdinalIgnoreCase), "Bc");
    EXPECT_EQ(StringReplace("Bb", "b", "c", -1, &std::locale::classic(), CompareOptions::Collated), "Bc");
}

TEST(LegacyTexts, HaveMarkersCountedFromOne) {
    const std::vector<std::optional<std::string>> change = {"A", std::nullopt, ""};
    // #1 takes the first entry, so #0 stays. An absent entry leaves its marker, while an empty one
    // removes it.
    EXPECT_EQ(ReplaceText("#0 #1 #2 [#3] #1", change), "#0 A #2 [] A");
    EXPECT_EQ(ReplaceText("#1", std::nullopt), "");
}

TEST(LegacyTexts, GiveEveryTaggedElementInOrder) {
    EXPECT_EQ(GetTagString("<tag>x</tag>-<tag>y\nz</tag><tag>x</tag><tag>open"), (Texts{"x", "y\nz", "x"}));
    EXPECT_EQ(GetTagStringHas("<b>x</b>-<b></b>", "b"), (Texts{"<b>x</b>", "<b></b>"}));
    // Characters special to regular expressions are taken literally: "a.(" must not match "ab(".
    EXPECT_EQ(GetTagString("<ab(>x</ab(><a.(>y</a.(>", "a.("), Texts{"y"});
    // Text without the tag gives an empty list; empty text or an empty tag name gives none.
    EXPECT_EQ(GetTagString("plain"), Texts{});
    EXPECT_FALSE(GetTagString(""));
    EXPECT_FALSE(GetTagStringHas("<>x</>", ""));
}

TEST(LegacyTexts, AreRecognisedAndReadAsNumbers) {
    for (const char* text : {"1e3", " -1,234.5 ", "5-", "(¥1,000)", "$.5", "+2.E-60"})
        EXPECT_TRUE(IsNumeric(text)) << text;
    // 1e39 is well formed but above the largest float, about 3.4e38, whereas the tiny 2.E-60 above
    // is accepted.
    for (const char* text : {"", "abc", ".", "1e", "1 2", "-1-", "(1", "$$1", ",1", "1.2,3", "0x1", "1e39"})
        EXPECT_FALSE(IsNumeric(text)) << text;

    // All digits are joined, and sign and point are dropped. 2147483648 is one more than an int
    // holds.
    EXPECT_EQ(IntegerExtract("-a1b2.あ3"), 123);
    EXPECT_THROW(IntegerExtract("abc"), std::invalid_argument);
    EXPECT_THROW(IntegerExtract("2147483648"), std::out_of_range);
}

}  // namespace
