#pragma once

#include <string>
#include <string_view>

#include "framework/storage/aes.h"
#include "framework/storage/bytes.h"

/// The cipher of `ZDatabase`. Texts are enciphered as UTF-16LE, and a ciphertext's text form is Base64. A
/// password that is too short and an empty text throw `std::invalid_argument`.
class RijndaelCrypt {
public:
    explicit RijndaelCrypt(const Bytes& password);
    explicit RijndaelCrypt(std::string_view password) { ConvertPasswordToBytes(password); }

    Bytes Password() const { return ToBytes(m_Password); }

    /// The first 32 bytes are the key, and the first 16 the IV too: stored values depend on that.
    void Password(const Bytes& password);

    /// Sets the password from a text, of which the first 16 characters count.
    void ConvertPasswordToBytes(std::string_view password);

    std::string EncryptToString(std::string_view plaintext) const;
    std::string EncryptToString(const Bytes& plaintext) const;
    Bytes EncryptToBytes(const Bytes& plaintext) const;

    /// These throw what `Base64::Decode` and `Aes::Decrypt` throw.
    std::string DecryptToString(std::string_view encdata) const;
    std::string DecryptToString(const Bytes& encdata) const;
    Bytes DecryptToBytes(const Bytes& encdata) const;

private:
    Aes::Secret Secret() const { return {.key = m_Password, .iv = m_IV}; }

    std::string m_IV;
    std::string m_Password;
};
