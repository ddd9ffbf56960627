/*
 * Writes settings as TOML into a temporary configuration directory and checks what Settings::Load
 * returns or throws. The fixture points XDG_CONFIG_HOME at that directory before a test body runs,
 * so Load() without a path finds the fixture's file. One test covers a filled file, one a missing
 * file with the country taken from the locale, and the last the faults, where the message must
 * carry the path and mostly a line number.
 */
#include "host/settings.h"

#include <gmock/gmock.h>

#include <cstdlib>

#include "engine/storage/file.h"
#include "support/temp_dir.h"

namespace host {
namespace {

// Matches a callable that throws a std::runtime_error whose text contains this part, so a case
// need not spell out the whole message.
auto FailsWith(const std::string& text) {
    return testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr(text));
}

class SettingsTest : public testing::Test {
protected:
    // Makes the directory but not the file: a test that writes nothing runs without settings.
    SettingsTest() {
        setenv("XDG_CONFIG_HOME", home.Path().c_str(), 1);
        std::filesystem::create_directory(file.parent_path());
    }

    support::TempDir home;
    // Built from home, so it has to be declared after it; members are initialised in the order of
    // declaration.
    std::filesystem::path file = home / "plinkett/settings.toml";
};

TEST_F(SettingsTest, ReadsThePlayersOwnFile) {
    engine::ReplaceFile(file, R"(
        [servers]
        game = "https://game.example/"
        purchase = "http://127.0.0.1:8080"
        promotion = "http://pictures.example"
        [device]
        country = "FR"
        [ads]
        promotion_link = "https://link.example/games"
        mediation.banner.adUnitId = "unit"
        gameFeat.icon.span = 12
        [storage]
        key_text = "sixteen characters"
        pass_phrase = "合言葉"
        salt = "sea"
    )");
    const Settings settings = Settings::Load();
    // The file gives this address with a slash at its end, and loading drops it.
    EXPECT_EQ(settings.gameServer, "https://game.example");
    EXPECT_EQ(settings.purchaseServer, "http://127.0.0.1:8080");
    // The file leaves analytics out, which is no fault and gives an empty address.
    EXPECT_EQ(settings.analyticsServer, "");
    EXPECT_EQ(settings.promotionServer, "http://pictures.example");
    EXPECT_EQ(settings.country, "FR");
    EXPECT_EQ(settings.promotionLink, "https://link.example/games");
    EXPECT_EQ(settings.adInfomation.mediation.banner.adUnitId, "unit");
    EXPECT_EQ(settings.adInfomation.gameFeat.icon.span, 12);
    EXPECT_EQ(settings.storageKeyText, "sixteen characters");
    EXPECT_EQ(settings.storagePassPhrase, "合言葉");
    EXPECT_EQ(settings.storageSalt, "sea");
}

TEST_F(SettingsTest, WithoutAFileTheCountryIsTheLocales) {
    for (const auto& [locale, country] :
         {std::pair{"ja_JP.UTF-8", "JP"}, {"de_AT@euro", "AT"}, {"C.UTF-8", "US"}}) {
        // LC_ALL outranks the other locale variables, so the machine's own locale cannot change
        // the result. The country is what follows the underscore, up to the dot or the @; "C" has
        // none and falls back to US.
        setenv("LC_ALL", locale, 1);
        EXPECT_EQ(Settings::Load().country, country);
    }
}

TEST_F(SettingsTest, SaysWhereTheFaultIs) {
    // Nothing has been written yet. A path that is named must be readable, while Load() does
    // without the file.
    EXPECT_THAT([&] { Settings::Load(file); }, FailsWith("cannot read " + file.string()));

    // Joins count copies with dots: parts(3, "a") is "a.a.a", a key three levels deep. A count
    // below one still gives one copy.
    const auto parts = [](int count, const std::string& part) {
        std::string text = part;
        for (int more = 1; more < count; ++more)
            text += '.' + part;
        return text;
    };
    const std::pair<std::string, std::string> cases[] = {
        {"[servers]\ngame = 3", ":2: servers.game must be"},
        {"servers.game = 'game.example'", ":1: servers.game must be"},
        {"servers.analytics = 'http://far.example'", ":1: servers.analytics must be"},
        {"servers.promotion = 'http://far.example/path'", ":1: servers.promotion must be"},
        {"servers.game = 'https://[fe80::1%25eth0]:8443'", ":1: servers.game must be"},
        {"promotion.access_code = '../../../a'", ":1: promotion.access_code must be"},
        {"device.country = 'Japan'", ":1: device.country must be"},
        {"ads.gameFeat.icon.span = '12'", ":1: ads.gameFeat.icon.span must be"},
        {"device.county = 'JP'", ":1: device.county is not a setting"},
        {"\n[servers", ":2: "},
        // What nests far deeper than any setting is refused before the parser walks it, a level a call.
        {parts(7000, "a") + " = 1", ":1: the tables nest more than 32 deep"},
        {"\n[" + parts(7000, "a") + "]", ":2: the tables nest more than 32 deep"},
        {"[[" + parts(7000, "a") + "]]", ":1: the tables nest more than 32 deep"},
        {"[a]\n[" + parts(31, "a") + "]\n" + parts(2, "b") + " = 1", ":3: the tables nest more than 32 deep"},
        {"x = " + std::string(4000, '[') + std::string(4000, ']'), ":1: the tables nest more than 32 deep"},
        {"x = [{a = [{" + parts(40, "b") + " = 1}]}]", ":1: the tables nest more than 32 deep"},
        {"x = {" + parts(12, "a") + " = {" + parts(12, "b") + " = {" + parts(12, "c") + " = 1}}}",
         ":1: the tables nest more than 32 deep"},
        // Dots in texts and comments, and in texts of three quotes over lines, nest nothing.
        {"# " + parts(40, "a") + "\ndevice.country = '" + parts(40, "a") + "'", ":2: device.country must be"},
        {"servers.content = \"\"\"\n" + parts(40, "a") + "\n\\\"\"\"\"\"\nservers.gam = 1",
         ":4: servers.gam is not a setting"},
        {"\"" + parts(40, "\\\"") + "\" = 1", ":1: \".\""},
        {"device.country = 'a\\'\n" + parts(40, "a") + " = 1", ":2: the tables nest more than 32 deep"},
        {std::string((1 << 20) + 1, '\n'), ": the file is over 1 MiB"},
    };
    for (const auto& [text, fault] : cases) {
        engine::ReplaceFile(file, text);
        // Streams the text so that a failure shows which case it was.
        EXPECT_THAT([] { Settings::Load(); }, FailsWith(file.string() + fault)) << text;
    }
}

}  // namespace
}  // namespace host
