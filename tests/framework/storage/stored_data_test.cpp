/*
 * Checks what outlives a run: lists of values in Prefs, enciphered objects in a FileStore, and
 * lookups by name in asset lists. A restart is imitated by building a new store on the same file
 * after the old one is gone. The framework's static functions reach whichever store currently
 * exists, so one has to be alive before they are called.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/storage/file.h"
#include "engine/storage/file_store.h"
#include "engine/storage/prefs.h"
#include "framework/basic/game_settings.h"
#include "framework/storage/base64.h"
#include "framework/storage/object_pool.h"
#include "framework/storage/prefs.h"
#include "framework/storage/security.h"
#include "framework/storage/serialize.h"
#include "framework/storage/text_resource.h"
#include "support/temp_dir.h"

namespace {

using Harrowmere::Basic::Data::Prefs;
using Harrowmere::Basic::Data::Serialize;
using testing::HasSubstr;
using testing::ThrowsMessage;
using Texts = std::vector<std::string>;

TEST(StoredLists, ReadBackAfterARestart) {
    // A separator is added only once there is text before it. For the second case the leading
    // empty value leaves no trace, and the rest joins to "泡::::b::", which loads as four values
    // instead of five. An empty list and an empty key both load as nothing.
    const struct {
        std::string key, separator;
        Texts saved;
        std::string joined;
        std::optional<Texts> loaded;
    } cases[] = {
        {"plain", ",", {"a", "b"}, "a,b", Texts{"a", "b"}},
        {"empty parts", "::", {"", "泡", "", "b", ""}, "泡::::b::", Texts{"泡", "", "b", ""}},
        {"no separator", "", {"a", "b"}, "ab", Texts{"ab"}},
        {"no values", ",", {}, "", std::nullopt},
        {"", ",", {"a"}, "", std::nullopt},
    };
    const support::TempDir folder;
    {
        // The inner block ends this object before the second one reads the same file.
        const engine::Prefs firstRun(folder / "prefs.json");
        for (const auto& list : cases)
            EXPECT_EQ(Prefs::Save(list.key, list.separator, list.saved), list.joined) << list.key;
        EXPECT_EQ(Prefs::Save<int>("numbers", ",", {1, 2}), "");
    }
    const engine::Prefs secondRun(folder / "prefs.json");
    for (const auto& list : cases)
        EXPECT_EQ(Prefs::Load<std::string>(list.key), list.loaded) << list.key;
    EXPECT_EQ(engine::Prefs::GetString("Separator_plain"), ",");
    // With a number as the default, the two stored parts come back as two copies of that default.
    // Without a separator there is no list at all, though the text form above gives one value.
    EXPECT_EQ(Prefs::Load("plain", 7), (std::vector{7, 7}));
    EXPECT_EQ(Prefs::Load("no separator", 7), std::nullopt);
}

struct Progress {
    std::string name;
    std::vector<int> stars;

    // The order fixes the stored layout: the name's length comes first, and a test below forges
    // exactly that.
    void serialize(auto& archive) { archive(name, stars); }
    bool operator==(const Progress&) const = default;
};

class StoredObjects : public testing::Test {
protected:
    StoredObjects() {
        GameSettings::Current().storagePassPhrase = "a phrase for tests";
        GameSettings::Current().storageSalt = "a salt for tests";
        Restart();
    }
    ~StoredObjects() override { GameSettings::Current() = {}; }

    // The old store is destroyed before the new one is built, so only what reached the file is
    // seen again.
    void Restart() { store.emplace(file); }

    const Progress progress{"あわ", {3, 0, 2}};
    // The path below is built from this folder, and the store uses that path, so the order of
    // these three members matters.
    const support::TempDir folder;
    const std::filesystem::path file = folder / "objects.json";
    std::optional<engine::FileStore> store;
};

TEST_F(StoredObjects, OutliveTheRunOnceCommitted) {
    Serialize::Save("kept", &progress);
    // Saving a null pointer leaves the stored object as it was.
    Serialize::Save<Progress>("kept", nullptr);
    Serialize::Commit();
    Serialize::Save("late", &progress);
    // Readable at once in the same run, but lost at the restart because no commit follows.
    EXPECT_EQ(Serialize::Load<Progress>("late"), progress);

    Restart();
    EXPECT_EQ(Serialize::Load<Progress>("kept"), progress);
    EXPECT_EQ(Serialize::Load<Progress>("late"), std::nullopt);
}

TEST_F(StoredObjects, RefuseAnotherTypeAWrongPhraseAndATruncatedFile) {
    Serialize::Save("kept", &progress);
    Serialize::Commit();
    EXPECT_THAT([] { Serialize::Load<int>("kept"); }, ThrowsMessage<std::exception>(HasSubstr("not a int")));

    // The phrase is taken from the settings at the time of loading, so the object committed a
    // moment ago no longer opens.
    GameSettings::Current().storagePassPhrase = "another phrase";
    EXPECT_THROW(Serialize::Load<Progress>("kept"), std::exception);

    // A length far past the object's end is refused before room is made for it.
    std::ostringstream bytes;
    {
        cereal::PortableBinaryOutputArchive archive(bytes);
        // The type name is right, so loading goes on to the length of the name, where 2^40 =
        // 1099511627776 stands. Base64 and the cipher then wrap the bytes as a saved object's
        // would be.
        archive(engine::TypeName(typeid(Progress)), uint64_t{1} << 40);
    }
    engine::FileStore::Set("long", Harrowmere::Basic::Security::EncryptString(Base64::Encode(bytes.str())));
    EXPECT_THAT([] { Serialize::Load<Progress>("long"); },
                ThrowsMessage<std::exception>(HasSubstr("a length of 1099511627776 in an object of")));

    std::filesystem::resize_file(file, 40);
    EXPECT_THAT([&] { Restart(); }, ThrowsMessage<std::exception>(HasSubstr("objects.json is damaged")));
    // The damaged file is left as it is and not replaced by an empty store.
    EXPECT_EQ(engine::ReadFile(file).size(), 40u);
}

TEST(AssetLists, FindTheFirstTextureOfAName) {
    const Harrow::Assets::TextResource files{{{"icon", "no picture, so the placeholder"}}};
    const std::shared_ptr<engine::Texture> icon = files.GetTexture2D("icon");
    ASSERT_NE(icon, nullptr);
    EXPECT_EQ(files.GetTexture2D("logo"), nullptr);

    // The first two entries have the right name but hold nothing, so the search must go on to the
    // third.
    const Harrow::Assets::ObjectPool pool{{{"icon", engine::Ref<engine::Object>()},
                                           {"icon", std::shared_ptr<engine::Texture>()},
                                           {"icon", icon}}};
    EXPECT_EQ(pool.GetTexture2D("icon"), icon);
    EXPECT_EQ(pool.GetTexture2D("logo"), nullptr);
}

}  // namespace
