/*
 * Stores values through the static calls, which work on the Prefs object alive at the time, and
 * checks what reaches its file. Ending one object and making another on the same file stands for a
 * restart. Changes are written by Flush or when the object goes out of scope, and a file that
 * cannot be read as preferences makes the constructor throw.
 */
#include "engine/storage/prefs.h"

#include <gmock/gmock.h>
#include <sys/resource.h>

#include <cmath>
#include <csignal>
#include <limits>

#include "engine/device/log.h"
#include "engine/storage/file.h"
#include "support/temp_dir.h"

namespace engine {
namespace {

using namespace std::string_literals;
using testing::HasSubstr;

class PrefsTest : public testing::Test {
protected:
    support::TempDir folder;
    // Must stay below folder, from which it is initialised.
    std::filesystem::path file = folder / "prefs.json";
};

TEST_F(PrefsTest, AwkwardValuesSurviveARestart) {
    using Limits = std::numeric_limits<float>;
    // Some of these are not valid UTF-8, which JSON text cannot hold as it is. "hex:41" is plain
    // text that looks like an encoded value, and it has to come back as these six characters. Each
    // text serves as its own key, so keys are tested as well.
    const std::string texts[] = {"", "日本語\n\"", "\xff\0\x80"s, "\xed\xa0\x80", "hex:41"};
    const float floats[] = {0.1f, 3, Limits::max(), Limits::min(), Limits::infinity(), -Limits::infinity()};
    {
        // No Flush follows: leaving this block has to write the file.
        const Prefs prefs(file);
        for (const std::string& text : texts)
            Prefs::SetString(text, text);
        // The keys stay distinct though to_string keeps six decimals: the smallest float becomes
        // "0.000000", which no other value here does.
        for (const float value : floats)
            Prefs::SetFloat(std::to_string(value), value);
        // Kept out of the list because NaN is not equal to itself and needs a check of its own.
        Prefs::SetFloat("nan", Limits::quiet_NaN());
        Prefs::SetInt("least", std::numeric_limits<int>::min());
    }
    const Prefs prefs(file);
    for (const std::string& text : texts)
        EXPECT_EQ(Prefs::GetString(text, "absent"), text);
    for (const float value : floats)
        EXPECT_EQ(Prefs::GetFloat(std::to_string(value)), value);
    EXPECT_TRUE(std::isnan(Prefs::GetFloat("nan")));
    EXPECT_EQ(Prefs::GetInt("least"), std::numeric_limits<int>::min());
}

TEST_F(PrefsTest, AKeyHoldsOneValueOfOneType) {
    const Prefs prefs;
    Prefs::SetInt("key", 1);
    // Replaces the integer, so asking for one afterwards gives the default of -1.
    Prefs::SetFloat("key", 2);
    EXPECT_EQ(Prefs::GetFloat("key", -1), 2);
    EXPECT_EQ(Prefs::GetInt("key", -1), -1);
    EXPECT_EQ(Prefs::GetString("key", "none"), "none");
}

TEST_F(PrefsTest, FlushWritesChangesAndNothingElse) {
    Prefs prefs(file);
    const auto flushWrites = [&] {
        prefs.Flush();
        // remove returns whether there was a file, which tells if Flush wrote one, and clears the
        // way for the next check.
        return std::filesystem::remove(file);
    };
    Prefs::SetInt("a", 1);
    Prefs::SetInt("b", 2);
    EXPECT_TRUE(flushWrites());

    // Setting the value it already has and deleting a key that is absent are not changes.
    Prefs::SetInt("a", 1);
    Prefs::Delete("absent");
    EXPECT_FALSE(flushWrites());

    Prefs::Delete("a");
    EXPECT_TRUE(flushWrites());
    EXPECT_FALSE(Prefs::Has("a"));
    EXPECT_TRUE(Prefs::Has("b"));

    Prefs::DeleteAll();
    EXPECT_TRUE(flushWrites());
    EXPECT_FALSE(Prefs::Has("b"));
}

TEST_F(PrefsTest, AFailedWriteStopsTheGameWithTheFileAndWhatToDoAndLeavesItAsItWas) {
    {
        Prefs prefs(file);
        Prefs::SetInt("key", 1);
        prefs.Flush();
    }
    Prefs prefs(file);
    // As on a full disk: no file grows past a byte, and a write past it fails rather than ending the test.
    rlimit before{};
    getrlimit(RLIMIT_FSIZE, &before);
    const auto handler = std::signal(SIGXFSZ, SIG_IGN);
    // Only the soft limit is lowered. A lowered hard limit could not be raised again without
    // privileges.
    const rlimit full{.rlim_cur = 1, .rlim_max = before.rlim_max};
    setrlimit(RLIMIT_FSIZE, &full);
    Prefs::SetInt("key", 2);
    EXPECT_THAT([&] { prefs.Flush(); },
                testing::ThrowsMessage<Unrecoverable>(testing::AllOf(
                    HasSubstr(file.string() + " cannot be written ("), HasSubstr("free some space"))));
    // Lifted before prefs goes out of scope, as the change to 2 is still unwritten then.
    setrlimit(RLIMIT_FSIZE, &before);
    std::signal(SIGXFSZ, handler);
    EXPECT_EQ(ParsePrefs(ReadFile(file)), (PrefsValues{{"key", 1}}));
}

TEST_F(PrefsTest, ADamagedFileIsNamedAndLeftAlone) {
    // Among these, 2147483648 is one more than an int can hold, "hex:4" lacks half of its byte,
    // and "other" is not a known group.
    for (const char* damaged :
         {"", "[]", R"({"ints": {"a": 1)", R"({"ints": [1]})", R"({"ints": {"a": 1.5}})",
          R"({"ints": {"a": "1"}})", R"({"ints": {"a": 2147483648}})", R"({"floats": {"a": "x"}})",
          R"({"strings": {"a": 1}})", R"({"strings": {"a": "hex:4"}})", R"({"other": {"a": "b"}})"}) {
        SCOPED_TRACE(damaged);
        ReplaceFile(file, damaged);
        EXPECT_THAT([&] { Prefs prefs(file); },
                    testing::ThrowsMessage<std::runtime_error>(HasSubstr(file.string() + " is damaged")));
        // The failed constructor must not put an empty or repaired file in its place.
        EXPECT_EQ(ReadFile(file), damaged);
    }
}

}  // namespace
}  // namespace engine
