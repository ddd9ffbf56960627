/*
 * Enciphers texts under a pass phrase, which PBKDF2 turns into a key and an IV with the salt from
 * the settings. The same phrase and salt give the same secret, so only the ciphertext has to be
 * stored, but a change to either leaves earlier texts unreadable.
 */
#include "framework/storage/security.h"

#include <openssl/evp.h>
#include <utf8.h>

#include <climits>
#include <stdexcept>

#include "framework/storage/base64.h"
#include "framework/storage/octets.h"

namespace Harrowmere::Basic {
namespace {

// Stored texts depend on this count, as another one yields another key.
constexpr int kIterations = 1000;

Aes::Secret SecretOf(std::string_view password) {
    return Security::GenerateKeyFromPassword(password, Aes::kKeyBytes * CHAR_BIT,
                                             Aes::kBlockBytes * CHAR_BIT);
}

}  // namespace

std::string Security::EncryptString(std::string_view text, std::string_view password) {
    return Base64::Encode(Aes::Encrypt(text, SecretOf(password)));
}

std::string Security::DecryptString(std::string_view base64, std::string_view password) {
    // Deciphered bytes that are not valid UTF-8 are replaced rather than refused.
    return utf8::replace_invalid(Aes::Decrypt(Base64::Decode(base64), SecretOf(password)));
}

Aes::Secret Security::GenerateKeyFromPassword(std::string_view password, size_t keySize, size_t blockSize) {
    const std::string salt = StorageSecrets::Salt();
    const size_t keyBytes = keySize / CHAR_BIT;
    // Sizes of 256 and 128 bits make a stream of 32 + 16 = 48 bytes.
    std::string stream(keyBytes + blockSize / CHAR_BIT, '\0');
    if (!PKCS5_PBKDF2_HMAC_SHA1(password.data(), static_cast<int>(password.size()), Octets(salt),
                                static_cast<int>(salt.size()), kIterations, static_cast<int>(stream.size()),
                                Octets(stream)))
        throw std::runtime_error("No key could be made from the pass phrase");
    return {.key = stream.substr(0, keyBytes), .iv = stream.substr(keyBytes)};
}

}  // namespace Harrowmere::Basic
