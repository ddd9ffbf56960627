#include <filesystem>
#include <optional>
#include <stdexcept>

#include "engine/storage/file_store.h"
#include "framework/basic/game_settings.h"
#include "framework/storage/base64.h"
#include "framework/storage/security.h"
#include "framework/storage/serialize.h"
#include "fuzz/readers.h"

namespace fuzz {

/// An object with each kind of field that a saved one may have.
struct SavedObject {
    std::string name;
    std::vector<int> stars;
    std::vector<std::string> names;
    int count = 0;
    float rate = 0;
    bool done = false;

    void serialize(auto& archive) { archive(name, stars, names, count, rate, done); }
};

}  // namespace fuzz

void fuzz::ReadObjects(std::string_view bytes) {
    using Harrowmere::Basic::Security;
    using Harrowmere::Basic::Data::Serialize;
    // The store's file is never written, so it can be anywhere.
    static const engine::FileStore& store = []() -> engine::FileStore& {
        GameSettings::Current().storagePassPhrase = "a phrase of the fuzzer's";
        GameSettings::Current().storageSalt = "a salt of the fuzzer's";
        return *new engine::FileStore(std::filesystem::temp_directory_path() / "plinkett-fuzz-objects.json");
    }();
    (void)store;

    // Enciphered as a save enciphers, so that what is deciphered is the bytes as given.
    engine::FileStore::Set("object", Security::EncryptString(Base64::Encode(bytes)));
    try {
        Serialize::Load<SavedObject>("object");
    } catch (const std::exception&) {
        // Told as damaged, or as holding another type.
    }
}
