#pragma once

#include <string>
#include <string_view>

#include "framework/storage/aes.h"
#include "framework/storage/storage_secrets.h"

namespace Harrowmere::Basic {

/// Enciphers UTF-8 texts to Base64, under a key made from a pass phrase and the settings' salt.
class Security {
public:
    /// The default pass phrase.
    static std::string Password() { return StorageSecrets::PassPhrase(); }

    static std::string EncryptString(std::string_view text, std::string_view password = Password());

    /// Throws what `Base64::Decode` and `Aes::Decrypt` throw.
    static std::string DecryptString(std::string_view base64, std::string_view password = Password());

    /// The key and then the IV, cut from one PBKDF2 stream. The sizes are in bits.
    static Aes::Secret GenerateKeyFromPassword(std::string_view password, size_t keySize, size_t blockSize);
};

}  // namespace Harrowmere::Basic
