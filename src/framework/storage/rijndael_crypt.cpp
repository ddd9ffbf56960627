/*
 * Takes an AES key and IV from the leading bytes of a password and enciphers byte arrays or texts
 * with them. A text passes through UTF-16LE before the cipher and Base64 after it, and deciphering
 * undoes these in reverse order. The text overloads lead to the byte ones, which share the same
 * secret.
 */
#include "framework/storage/rijndael_crypt.h"

#include <stdexcept>

#include "engine/device/log.h"
#include "framework/storage/base64.h"
#include "framework/storage/utf16.h"

RijndaelCrypt::RijndaelCrypt(const Bytes& password) {
    if (password.size() < Aes::kBlockBytes)
        throw std::invalid_argument("Password must be at least 16 bytes long");
    Password(password);
}

void RijndaelCrypt::Password(const Bytes& password) {
    if (password.size() < Aes::kKeyBytes) {
        const std::string problem = "Password must be at least 32 byte in length";
        engine::Log::Write(engine::Log::Level::Error, problem);
        throw std::invalid_argument(problem);
    }
    // Bytes past the 32nd have no effect: a password of 40 bytes acts like its first 32.
    m_Password = ViewOf(password).substr(0, Aes::kKeyBytes);
    m_IV = ViewOf(password).substr(0, Aes::kBlockBytes);
}

void RijndaelCrypt::ConvertPasswordToBytes(std::string_view password) {
    // A UTF-16 unit takes 2 bytes, so 16 ASCII characters fill the key exactly.
    const Bytes bytes = ToBytes(Utf16::FromUtf8(password));
    if (bytes.size() < Aes::kKeyBytes)
        throw std::invalid_argument("Password must be at least 16 char long");
    Password(bytes);
}

std::string RijndaelCrypt::EncryptToString(std::string_view plaintext) const {
    // Only the text overloads refuse empty input; an empty byte array enciphers to one block of
    // padding.
    if (plaintext.empty())
        throw std::invalid_argument("Plaintext is null");
    return EncryptToString(ToBytes(Utf16::FromUtf8(plaintext)));
}

std::string RijndaelCrypt::EncryptToString(const Bytes& plaintext) const {
    return Base64::Encode(ViewOf(EncryptToBytes(plaintext)));
}

Bytes RijndaelCrypt::EncryptToBytes(const Bytes& plaintext) const {
    return ToBytes(Aes::Encrypt(ViewOf(plaintext), Secret()));
}

std::string RijndaelCrypt::DecryptToString(std::string_view encdata) const {
    if (encdata.empty())
        throw std::invalid_argument("Encrypted data is null");
    return DecryptToString(ToBytes(Base64::Decode(encdata)));
}

std::string RijndaelCrypt::DecryptToString(const Bytes& encdata) const {
    return Utf16::ToUtf8(ViewOf(DecryptToBytes(encdata)));
}

Bytes RijndaelCrypt::DecryptToBytes(const Bytes& encdata) const {
    return ToBytes(Aes::Decrypt(ViewOf(encdata), Secret()));
}
