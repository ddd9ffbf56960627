#pragma once

#include <string>
#include <string_view>

/// AES-256 in CBC mode with PKCS#7 padding. It hides data, but does not prove that the data is unchanged.
namespace Aes {

constexpr size_t kKeyBytes = 32;
constexpr size_t kBlockBytes = 16;

struct Secret {
    std::string key;  ///< `kKeyBytes` long.
    std::string iv;   ///< `kBlockBytes` long.
};

std::string Encrypt(std::string_view plaintext, const Secret& secret);

/// Throws `std::runtime_error` when the ciphertext is cut short or its padding is wrong. The padding is all
/// that gives a wrong key away, and about one in 256 passes it.
std::string Decrypt(std::string_view ciphertext, const Secret& secret);

}  // namespace Aes
