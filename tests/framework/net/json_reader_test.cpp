/*
 * Checks that JSON text is read into a record strictly, and that bad or deeply nested input is
 * refused with an empty result. Parse fills a Record through its Read method, which pairs each key
 * with a field. Values that do not fit their field's type fail the whole parse.
 */
#include "framework/net/json_reader.h"

#include <gtest/gtest.h>
#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>

namespace {

struct Record {
    enum class Kind : uint8_t { None, Big = 7 };

    // These initial values are what a missing key or a null leaves in place, also in nested rows.
    int count = 5;
    int64_t wide = 0;
    float ratio = 0;
    bool eof = false;
    std::string name = "Player";
    Kind kind = Kind::None;
    std::optional<std::vector<int>> scores;
    std::vector<Record> rows;

    void Read(JsonReader& json) {
        json("count", count);
        json("wide", wide);
        json("ratio", ratio);
        json("eof", eof);
        json("name", name);
        json("kind", kind);
        json("scores", scores);
        json("rows", rows);
    }
    bool operator==(const Record&) const = default;
};

TEST(JsonReaderTest, FillsTheFieldsThatHaveAValueAndLeavesTheRest) {
    // 9007199254740993 is 2^53 + 1, which a double cannot hold, so wide must be read as an
    // integer.
    const auto record = JsonReader::Parse<Record>(R"({"count": -3, "wide": 9007199254740993, "ratio": 0.5,
        "eof": true, "name": "\u3042", "kind": 7, "scores": [1, 2], "unknown": {"a": []},
        "rows": [{"ratio": 2, "name": null, "scores": null}, null]})");

    const Record expected{-3,   9007199254740993,  0.5f,     true,
                          "あ", Record::Kind::Big, {{1, 2}}, {{.ratio = 2}, {}}};
    EXPECT_EQ(record, expected);
}

TEST(JsonReaderTest, RefusesWhatDoesNotFit) {
    // 200,000 open brackets would exhaust the stack of a reader that recursed without a limit.
    const std::string abyss = R"({"unknown":)" + std::string(200'000, '[') + std::string(200'000, ']') + "}";
    // The numbers lie just outside their types: 2147483648 is one above int, 9223372036854775808
    // one above int64_t and 256 one above the uint8_t under Kind. Nothing is converted, so "1" is
    // no int and 1 is no bool.
    for (const char* text :
         {"", "[]", "null", "{count}", "{} {}", R"({"count": "1"})", R"({"count": 1.5})",
          R"({"count": 2147483648})", R"({"wide": 9223372036854775808})", R"({"ratio": 1e39})",
          R"({"ratio": 1e999})", R"({"eof": 1})", R"({"name": 1})", "{\"name\": \"\xff\"}",
          R"({"kind": 256})", R"({"rows": {}})", R"({"rows": [1]})", abyss.c_str()})
        EXPECT_FALSE(JsonReader::Parse<Record>(text)) << std::string_view(text).substr(0, 40);
}

TEST(JsonReaderTest, ReadsSixtyFourLevelsAndStopsReadingAtTheNext) {
    // The outer object counts as a level: 64 levels are the object and 63 arrays.
    const auto nested = [](int levels) {
        return R"({"unknown":)" + std::string(levels - 1, '[') + std::string(levels - 1, ']') + "}";
    };
    EXPECT_TRUE(JsonReader::Parse<Record>(nested(64)));
    EXPECT_FALSE(JsonReader::Parse<Record>(nested(65)));

    // Past the sixty-fifth bracket lies a page that cannot be read: the reader must never get there.
    const auto page = static_cast<size_t>(sysconf(_SC_PAGESIZE));
    auto* text = static_cast<char*>(
        mmap(nullptr, 2 * page, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0));
    ASSERT_NE(text, MAP_FAILED);
    std::fill_n(text, page, '[');
    ASSERT_EQ(mprotect(text + page, page, PROT_NONE), 0);
    // The view takes in the unreadable page, so its length alone would not stop the reader in
    // time.
    const std::string_view abyss(text, 2 * page);
    // Runs in a child process, so that a touch of the second page fails this check instead of
    // ending the whole test run. Exit code 0 means the text was refused.
    EXPECT_EXIT(std::exit(JsonReader::Parse<Record>(abyss) ? 1 : 0), testing::ExitedWithCode(0), "");
    munmap(text, 2 * page);
}

}  // namespace
