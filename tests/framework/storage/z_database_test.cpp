/*
 * Checks the key-value database over Prefs in its plain and enciphered forms, and the facade that
 * picks a form by the value's type. Values are written, the runtime is rebuilt on the same
 * preferences file, and the values are read again, so nothing can come from memory. Some tests
 * also look at the raw entries, because the names and formats there have to stay the same for
 * saved data to remain readable. The enciphered forms depend on the key text in GameSettings,
 * which the fixture sets before it starts the runtime.
 */
#include <gmock/gmock.h>

#include "engine/runtime.h"
#include "framework/basic/game_settings.h"
#include "framework/storage/z_database_facade.h"
#include "support/debug_log.h"
#include "support/temp_dir.h"

namespace {

using engine::Prefs;
using engine::Vec2;
using engine::Vec3;
using Facade = Harrowmere::Basic::Data::ZDatabase;

auto FailsWith(const char* text) {
    return testing::ThrowsMessage<std::exception>(testing::HasSubstr(text));
}

struct Player {
    std::string name;
    int stars = 0;
};
// Lets the facade turn a Player into JSON and back. Reading throws when a field is missing.
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(Player, name, stars)

class ZDatabaseTest : public testing::Test {
protected:
    ZDatabaseTest() {
        GameSettings::Current().storageKeyText = "a key for tests, and more";
        Restart();
    }
    ~ZDatabaseTest() override { GameSettings::Current() = {}; }

    // Looks the instance up on each call, since Restart() replaces the runtime; a reference kept
    // across a restart could dangle.
    static ZDatabase& Db() { return *ZDatabase::instance(); }
    // The old runtime is destroyed before the new one opens the same file.
    void Restart() { runtime.emplace(engine::RuntimeOptions{.prefsFile = folder / "prefs.json"}); }

    const Bytes bytes{0x00, 0xff, 0x10};
    const Guid guid{"0F8FAD5B-D9CB-469F-A165-70867728950E"};
    // Declared before the runtime, so the folder is still there when the runtime is destroyed.
    support::TempDir folder;
    std::optional<engine::Runtime> runtime;
};

TEST_F(ZDatabaseTest, PlainFormsReadBackAfterARestart) {
    Db().Write("text", "しゃぼん玉");
    Db().Write("int", 2);
    Db().Write("float", 0.1f);
    Db().Write("bool", true);
    Db().Write("bytes", bytes);
    Db().Write("guid", guid);
    Db().Write("two", Vec2(1, 2));
    Db().Write("three", Vec3(3, 4, 5));
    Db().Write("four", glm::vec4(6, 7, 8, 9));
    // Two pixels of four bytes each.
    const engine::Image image{.width = 2, .height = 1, .bytes = {1, 2, 3, 4, 5, 6, 7, 8}};
    Db().Write("picture", engine::Texture(image));
    Restart();

    EXPECT_EQ(Db().ReadString("text"), "しゃぼん玉");
    EXPECT_EQ(Db().ReadInt("int", 0), 2);
    EXPECT_EQ(Db().ReadFloat("float", 0), 0.1f);
    EXPECT_TRUE(Db().ReadBool("bool", false));
    EXPECT_EQ(Db().ReadBytes("bytes"), bytes);
    EXPECT_EQ(Db().ReadGuid("guid"), guid);
    EXPECT_EQ(Db().ReadVector2("two"), Vec2(1, 2));
    EXPECT_EQ(Db().ReadVector3("three"), Vec3(3, 4, 5));
    EXPECT_EQ(Db().ReadVector4("four"), glm::vec4(6, 7, 8, 9));
    EXPECT_EQ(Db().ReadTexture2D("picture")->Pixels(), image);

    // The bytes 00 ff 10 split into the six-bit values 0, 15, 60 and 16, which Base64 writes as A,
    // P, 8 and Q.
    EXPECT_EQ(Prefs::GetString("bytes"), "AP8Q");
    // Vectors take one entry per component; this is the last of the four.
    EXPECT_EQ(Prefs::GetFloat("V4_four"), 9);
    EXPECT_EQ(Prefs::GetInt("T2DW_picture"), 2);
    EXPECT_EQ(Prefs::GetInt("T2DH_picture"), 1);
    // The stored 2 does not count as true, and the default of true is not used because the key
    // exists.
    EXPECT_FALSE(Db().ReadBool("int", true));
    // Only two components are stored, so the result is the zero vector and not (1, 2, 0).
    EXPECT_EQ(Db().ReadVector3("two"), Vec3(0));
    EXPECT_FALSE(Db().ReadBytes("missing") || Db().ReadGuid("missing") || Db().ReadTexture2D("missing"));
}

TEST_F(ZDatabaseTest, EncipheredFormsReadBackAfterARestart) {
    Db().WriteEnc("text", "しゃぼん玉🫧");
    Db().WriteEnc("int", -42);
    Db().WriteEnc("float", 1.f / 3);
    Db().WriteEnc("bool", true);
    Db().WriteEnc("bytes", bytes);
    Db().WriteEnc("guid", guid);
    Db().WriteEnc("two", Vec2(1.5f, 1e7f));
    Db().WriteEnc("three", Vec3(3, 4, 5));
    Db().WriteEnc("four", glm::vec4(6, 7, 8, 9));
    Restart();

    EXPECT_EQ(Db().ReadEncString("text"), "しゃぼん玉🫧");
    EXPECT_EQ(Db().ReadEncInt("int", 0), -42);
    // The value goes through text with seven digits and comes back slightly below 1.f / 3, so the
    // expectation is the shortened number.
    EXPECT_EQ(Db().ReadEncFloat("float", 0), 0.3333333f);
    EXPECT_TRUE(Db().ReadEncBool("bool", false));
    EXPECT_EQ(Db().ReadEncBytes("bytes"), bytes);
    EXPECT_EQ(Db().ReadEncGuid("guid"), guid);
    EXPECT_EQ(Db().ReadEncVector2("two"), Vec2(1.5f, 1e7f));
    EXPECT_EQ(Db().ReadEncVector3("three"), Vec3(3, 4, 5));
    EXPECT_EQ(Db().ReadEncVector4("four"), glm::vec4(6, 7, 8, 9));
    // As in the plain form, a missing component gives the zero vector.
    EXPECT_EQ(Db().ReadEncVector3("two"), Vec3(0));
    EXPECT_EQ(Db().ReadEncInt("missing", 7), 7);

    // From `openssl enc -aes-256-cbc -a`.
    const std::pair<const char*, const char*> stored[] = {
        {"int", "KYFYK5mF0ztl+U+Ddo/PtQ=="},
        {"float", "1yqqoCunXi15qZ/5TXmD0rO+/qWIrARypw4lOCWZadw="},
        {"bool", "wAyg82Z7z0rX7nERwWIr8Q=="},
        {"bytes", "MrgfL6Lh2FhcJDW8sOU9MQ=="},
        {"guid",
         "R2fNNZsR6Gvsx1lWNUqZ3MmqW52LZiX8IHHQPVeV6XQVJxtjttVeo27ySgqVh/"
         "deOxK7L4z9d6R0hFDOZ9xQ87iF+KdDJcvC79ALx7OTVwM="},
        {"V1_two", "xPCJNVv4iL8Y07UrUGXl7g=="},
        {"V2_two", "JrVwCTqGw+p4efkN8hwgmg=="},
    };
    // The reads above would still pass if writing and reading changed together. These fixed
    // ciphertexts hold the stored form itself in place, including the entry names of the vector's
    // components.
    for (const auto& [key, ciphertext] : stored)
        EXPECT_EQ(Prefs::GetString(key), ciphertext) << key;
}

TEST_F(ZDatabaseTest, WhatCannotBeEncipheredOrDecipheredIsAnError) {
    EXPECT_THAT([] { Db().WriteEnc("empty", ""); }, FailsWith("Plaintext is null"));
    // The refused write leaves no entry behind.
    EXPECT_FALSE(Prefs::Has("empty"));
    Db().Write("plain", 1);
    // The entry holds a plain number, so there is no ciphertext to read, and the default is not
    // returned in its place.
    EXPECT_THAT([] { Db().ReadEncInt("plain", 0); }, FailsWith("Encrypted data is null"));
    Db().WriteEnc("text", "12 apples");
    // The text deciphers well, but a leading 12 is not enough: the whole text has to be a number.
    EXPECT_THAT([] { Db().ReadEncInt("text", 0); }, FailsWith("not a number"));
    EXPECT_THAT([] { Db().ReadEncGuid("text"); }, FailsWith("not a GUID"));

    EXPECT_THAT([] { Db().ChangeDBKey(Bytes(31)); }, FailsWith("Database key must be at least 32 bytes"));
    // Exactly the minimum length. The new key applies to later reads without converting what is
    // stored, so the old text no longer opens.
    Db().ChangeDBKey(Bytes(32, 7));
    EXPECT_THAT([] { Db().ReadEncString("text"); }, FailsWith("does not decipher"));
    // The changed key is not kept: the restarted runtime uses the key text from the settings
    // again, and the old text is readable.
    Restart();
    EXPECT_EQ(Db().ReadEncString("text"), "12 apples");

    GameSettings::Current() = {};
    // Starting without a key is allowed, and so are plain reads; the missing key is reported once
    // something has to be deciphered.
    Restart();
    EXPECT_EQ(Db().ReadInt("plain", 0), 1);
    EXPECT_THAT([] { Db().ReadEncString("text"); }, FailsWith("storage.key_text is not set"));
}

TEST_F(ZDatabaseTest, TheFacadeChoosesTheFormByTypeAndLogsItsFailures) {
    Facade::Save("text", "plain");
    Facade::Save("bytes", bytes);
    Facade::Save("picture", std::make_shared<engine::Texture>(engine::Image::OfSize(3, 2)));
    // Created after the first three saves, so their messages are not among the expected ones.
    support::DebugLog log;
    // The empty key is reported, yet the value is still saved and can be loaded below. This one
    // call accounts for the first two messages.
    Facade::Save("", 5);
    Facade::Save("place", Vec2(1, 2.5f));
    Facade::Save("player", Player{"Mio", 3});
    Facade::Save("player", std::optional<Player>());
    // A lone 0xff is not valid UTF-8, so it cannot be written as JSON. Like the empty optional
    // before it, this leaves the stored Mio in place.
    Facade::Save("player", Player{"\xff", 0});

    EXPECT_EQ(Facade::LoadInt("", 0), 5);
    EXPECT_EQ(Facade::LoadBytes("bytes"), bytes);
    EXPECT_EQ(Facade::LoadEngineTexture2D("picture")->Width(), 3);
    EXPECT_EQ(Facade::LoadVector2("place"), Vec2(1, 2.5f));
    EXPECT_EQ(Facade::Load("player", Player{}).stars, 3);
    EXPECT_EQ(Facade::Load("missing", Player{"", 8}).stars, 8);
    // "plain" is not JSON, so the default comes back and the failure is logged. The missing key
    // before it gives its default without a message.
    EXPECT_EQ(Facade::Load("text", Player{"", 9}).stars, 9);
    EXPECT_THAT(log.Take(), testing::ElementsAre("keyが設定されていません。", "Key : \nSave : 5",
                                                 "Key : place\nSave : (1, 2.5)",
                                                 "Key : player\nSave : {\"name\":\"Mio\",\"stars\":3}",
                                                 "dataが設定されていません。", "dataの保存に失敗しました。",
                                                 "読み込みに失敗しました。"));
}

}  // namespace
