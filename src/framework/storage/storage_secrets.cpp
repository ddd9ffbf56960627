/*
 * Fetches each secret from the current settings anew on every call and keeps no copy of its own.
 * `Required` takes an empty value for a setting that is not set.
 */
#include "framework/storage/storage_secrets.h"

#include <stdexcept>

#include "framework/basic/game_settings.h"

namespace StorageSecrets {
namespace {

std::string Required(const std::string& value, const std::string& setting) {
    if (value.empty())
        throw std::runtime_error(setting + " is not set in the settings file");
    return value;
}

}  // namespace

std::string KeyText() {
    return Required(GameSettings::Current().storageKeyText, "storage.key_text");
}

std::string PassPhrase() {
    return Required(GameSettings::Current().storagePassPhrase, "storage.pass_phrase");
}

std::string Salt() {
    return Required(GameSettings::Current().storageSalt, "storage.salt");
}

}  // namespace StorageSecrets
