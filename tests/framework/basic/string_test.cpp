/*
 * Checks text cutting, joining and filling, the reading of XML into records, and the parsing and
 * labelling of enums, by comparing results with literals. Prize and Tint are small types made for
 * this: the XML reader fills a Prize through its ReadXml, and the enum helpers take Tint's names
 * and labels from MembersOf.
 */
#include "framework/basic/string.h"

#include <gmock/gmock.h>

#include "framework/basic/enum.h"

namespace {

using Harrow::StringCustom;
using Harrowmere::Basic::Enum;
using Harrowmere::Basic::String;
using Texts = std::vector<std::string>;

TEST(Texts, AreCutIn16BitUnitsWhateverTheyHold) {
    // Positions and lengths count UTF-16 units, so "😀" takes two. Three units of "😀ab" give "😀a",
    // but two units of "a😀" cut the pair, and the lone half becomes U+FFFD. A length past the end
    // gives what there is, a start past the end gives "".
    const std::pair<std::string, std::string> cases[] = {
        {String::SubstringLeft("abc", 5), "abc"},
        {String::SubstringLeft("あいう", 2), "あい"},
        {String::SubstringLeft("😀ab", 3), "😀a"},
        {String::SubstringLeft("a😀", 2), "a\uFFFD"},
        {String::SubstringLeft("{\xff\xfe", 1), "{"},
        {String::SubstringRight("abcdef", 2), "ef"},
        {String::SubstringRight("ab", 3), "ab"},
        {String::SubstringRight("😀a", 2), "\uFFFDa"},
        {String::SubstringRight("", 1), ""},
        {String::SubstringMiddle("abcdef", 3), "cdef"},
        {String::SubstringMiddle("abcdef", 3, 2), "cd"},
        {String::SubstringMiddle("abcdef", 5, 4), "ef"},
        {String::SubstringMiddle("abc", 9), ""},
    };
    for (const auto& [result, expected] : cases)
        EXPECT_EQ(result, expected);
}

TEST(Texts, AreJoinedComparedAndFilledIn) {
    // The empty optional adds nothing, while 0 is still written out.
    EXPECT_EQ(String::Append("Memory : ", 12, std::optional<int>(), " / ", 0, std::string(" MB")),
              "Memory : 12 / 0 MB");
    EXPECT_EQ(StringCustom::Append("top", Texts{"a", "", "b"}), "topab");
    // An empty head or an empty list empties the whole result, so "a" does not come back alone.
    EXPECT_EQ(StringCustom::Append("", Texts{"a"}), "");
    EXPECT_EQ(StringCustom::Append("top", Texts{}), "");

    EXPECT_TRUE(String::CompareLikeSize("Écran", "éCRAN"));
    EXPECT_FALSE(String::CompareLikeSize("ab", "abc"));
    EXPECT_TRUE(String::HasString("abc", "bc"));
    // An empty needle counts as absent, unlike in std::string::find.
    EXPECT_FALSE(String::HasString("abc", ""));

    // An empty replacement leaves its marker standing, here #1.
    EXPECT_EQ(StringCustom::OrderReplace("#0 #1 #2 #0", {"#0!", "", "C"}), "#0! #1 C #0!");
    // Markers are replaced one after another over the whole text: "#0 #10" becomes "#1 #10", then
    // both "#1" turn into "B", which gives "B B0".
    EXPECT_EQ(StringCustom::OrderReplace("#0 #10", {"#1", "B"}), "B B0");
}

struct Prize {
    std::string name = "none";
    int count = 1;
    bool rare = false;
    std::vector<Prize> extras;

    // Fields without a matching attribute or element keep their initial values, and extras reads
    // nested records through this same method.
    void ReadXml(const Harrow::XmlElement& xml) {
        xml.Attribute("rare", rare);
        xml.Field("name", name);
        xml.Field("count", count);
        xml.Field("extras", extras);
    }
};

TEST(Texts, AreReadAsXmlRecordsOrRejected) {
    const auto prize = StringCustom::ToXmlObject<Prize>(
        "<Prize rare='true'><name>A &amp; B</name><other/><extras><Prize><count> 7 "
        "</count></Prize></extras></Prize>");
    ASSERT_TRUE(prize);
    // FieldsAre goes by declaration order, so a new member of Prize must be added here too.
    EXPECT_THAT(*prize, testing::FieldsAre("A & B", 1, true, testing::SizeIs(1)));
    EXPECT_THAT(prize->extras.at(0), testing::FieldsAre("none", 7, false, testing::IsEmpty()));
    EXPECT_FALSE(StringCustom::ToXmlObject<Prize>("<Prize xsi:nil='true'/>"));

    for (const char* text :
         {"", "<Prize>", "<Other/>", "<Prize rare='?'/>", "<Prize><count>7x</count></Prize>"})
        EXPECT_THROW(StringCustom::ToXmlObject<Prize>(text), std::runtime_error) << text;
}

enum class Tint { None = -1, Blue = 5, Red = 2 };

// The argument only selects the overload by its type; its value is not read.
std::vector<Harrowmere::Basic::EnumMember<Tint>> MembersOf(Tint) {
    return {{Tint::None, "None"}, {Tint::Blue, "Blue", {{"青"}}}, {Tint::Red, "Red"}};
}

TEST(Enumerations, AreParsedFromNamesAndNumbersAndLabelled) {
    // Names must match in case. A number is taken even if no member has it, as with 9; other text
    // falls back to Red, which is neither listed first nor the lowest value.
    const std::pair<const char*, Tint> cases[] = {{"Blue", Tint::Blue}, {"-1", Tint::None}, {"9", Tint{9}},
                                                  {"blue", Tint::Red},  {"5x", Tint::Red},  {"", Tint::Red}};
    for (const auto& [text, expected] : cases)
        EXPECT_EQ(Enum::Parse<Tint>(text), expected) << text;
    EXPECT_EQ(Enum::Parse<Tint>(5), Tint::Blue);
    EXPECT_EQ(Enum::Parse("?", Tint::None), Tint::None);

    EXPECT_EQ(Harrow::Ext::ToLabel(Tint::Blue), "青");
    // Red is a member without a label and 9 is no member; both throw.
    EXPECT_THROW(Harrow::Ext::ToLabel(Tint::Red), std::invalid_argument);
    EXPECT_THROW(Harrow::Ext::ToLabel(Tint{9}), std::invalid_argument);
}

}  // namespace
