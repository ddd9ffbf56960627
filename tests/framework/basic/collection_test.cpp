/*
 * Checks the helpers that turn flat argument lists into tables and those that treat absent
 * elements as missing. The results are compared together with the log, since an odd number of
 * arguments is reported there while a repeated or absent key throws.
 */
#include "framework/basic/collection.h"

#include <gmock/gmock.h>

#include "support/debug_log.h"

namespace {

using Harrowmere::Basic::Collection;
using testing::ElementsAre;
using testing::Optional;
using testing::Pair;

TEST(Collections, PairsBecomeATableInTheirOrder) {
    support::DebugLog log;
    const auto form = Collection::CollectionToDictionary({"stage", "3", "device_id", ""}).value();
    EXPECT_THAT(std::vector(form.begin(), form.end()),
                ElementsAre(Pair("stage", "3"), Pair("device_id", "")));
    // A repeated key is refused even when, as in a flat list of pairs, it comes with another
    // value.
    EXPECT_THROW(Collection::CollectionToDictionary({"a", "1", "a", "2"}), std::invalid_argument);

    std::optional<Harrowmere::Basic::TextTable> table;
    // An empty list leaves the table unset and logs nothing; an odd one makes the table, leaves it
    // empty and logs the error.
    EXPECT_FALSE(Collection::CollectionToDictionary(table, {}));
    EXPECT_FALSE(table);
    EXPECT_FALSE(Collection::CollectionToDictionary(table, {"a", "1", "b"}));
    EXPECT_TRUE(table && table->empty());
    EXPECT_THAT(log.Take(), ElementsAre("Hash requires an even number of arguments!"));

    using Value = std::variant<std::monostate, int, std::string>;
    const auto mixed = Collection::CollectionToHashtable<Value>({"a", 0, 2, {}});
    // Zero is a value like any other; only the absent one stored under 2 counts as empty.
    EXPECT_FALSE(Collection::IsNullOrEmpty(mixed, Value("a")));
    EXPECT_TRUE(Collection::IsNullOrEmpty(mixed, Value(2)));
    EXPECT_THROW(Collection::CollectionToHashtable<Value>({{}, 1}), std::invalid_argument);
}

TEST(Collections, AbsentElementsCountAsMissing) {
    using List = std::vector<std::optional<int>>;
    List gappy{0, std::nullopt, 2, std::nullopt};
    for (const int index : {-1, 0, 1, 2, 3, 4})
        EXPECT_EQ(Collection::IsNullOrExist(gappy, index), index != 0 && index != 2) << index;
    // A list holding only empty lists counts as empty, but empty strings count as elements.
    EXPECT_TRUE(Collection::IsNullOrEmpty(std::vector<List>(3)));
    EXPECT_FALSE(Collection::IsNullOrEmpty(std::vector<std::string>(3)));

    std::optional<List> list = Collection::ToList(List{});
    EXPECT_FALSE(Collection::AddCollection(list, {}));
    EXPECT_THAT(Collection::AddCollection(list, gappy), Optional(ElementsAre(0, 2)));
    // Works in place and hands back the same list.
    EXPECT_EQ(Harrow::CollectionsCustom::RemoveAtNull(gappy), &gappy);
    EXPECT_THAT(gappy, ElementsAre(0, 2));
}

}  // namespace
