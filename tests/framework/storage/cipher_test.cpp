/*
 * Checks the two text ciphers and the encodings under them. RijndaelCrypt gets its key directly,
 * while Security works from the pass phrase and salt in GameSettings, so the fixture fills those
 * in and clears them again. Fixed ciphertexts are compared in both directions, since a round trip
 * alone would not notice a changed format.
 */
#include <gmock/gmock.h>

#include "framework/basic/game_settings.h"
#include "framework/storage/base64.h"
#include "framework/storage/rijndael_crypt.h"
#include "framework/storage/security.h"
#include "framework/storage/utf16.h"

namespace {

using Harrowmere::Basic::Security;

auto FailsWith(const char* text) {
    return testing::ThrowsMessage<std::exception>(testing::HasSubstr(text));
}

class CipherTest : public testing::Test {
protected:
    CipherTest() {
        GameSettings::Current().storagePassPhrase = "OpenSesame123456";
        GameSettings::Current().storageSalt = "salt-しおをひとつまみ";
    }
    ~CipherTest() override { GameSettings::Current() = {}; }

    const RijndaelCrypt crypt{"a key for tests, and more"};
};

// The ciphertexts come from `iconv -t UTF-16LE`, `openssl kdf PBKDF2` and `openssl enc -aes-256-cbc -a`.
TEST_F(CipherTest, BothCiphersMatchIndependentVectors) {
    // The lengths show the encodings. "Plinkett" is 16 bytes in UTF-16, a full block, so padding
    // adds a second one and Base64 gives 44 characters; in UTF-8 it is 8 bytes, one block and 24
    // characters.
    const struct {
        const char* text;
        const char* byKeyText;
        const char* byPassPhrase;
    } cases[] = {
        {"Plinkett", "6mOx1D+FCd7JwAJ07VxzF3f7nWKokhfrYqhyCF5QZG0=", "4USLO+kYxmTn307lM8KkiA=="},
        {"しゃぼん玉🫧", "JmdOOEQOdN2MlC1UowdmUQ==", "RG3uqtWPlfWaVk56YKxCxLL234M3hYj7WBhup2/u0n4="},
    };
    for (const auto& [text, byKeyText, byPassPhrase] : cases) {
        EXPECT_EQ(crypt.EncryptToString(text), byKeyText);
        EXPECT_EQ(crypt.DecryptToString(byKeyText), text);
        EXPECT_EQ(Security::EncryptString(text), byPassPhrase);
        EXPECT_EQ(Security::DecryptString(byPassPhrase), text);
    }
    // Empty text still yields one block, made of padding alone.
    EXPECT_EQ(Security::EncryptString(""), "b01r+mRYaT9XRWdzQkRSpA==");
}

TEST_F(CipherTest, WrongKeysAndDamagedDataAreErrors) {
    EXPECT_THAT([] { Security::DecryptString(Security::EncryptString("Plinkett"), "another"); },
                FailsWith("does not decipher"));
    // Valid Base64, but its 18 bytes are not a whole number of 16-byte blocks.
    EXPECT_THAT([&] { crypt.DecryptToString("6mOx1D+FCd7JwAJ07VxzF3f7"); }, FailsWith("does not decipher"));
    for (const char* text : {"AAA", "AA!A", "A===", "AA=A", "AA==AAAA", "玉A"})
        EXPECT_THAT([&] { crypt.DecryptToString(text); }, FailsWith("not Base64")) << text;
    EXPECT_EQ(Base64::Decode(Base64::Encode("")), "");
    // A high surrogate without its partner, a lone low surrogate and an odd last byte each become
    // U+FFFD; the character between them survives.
    EXPECT_EQ(Utf16::ToUtf8("\x01\xd8\x89\x73\x01\xdc\x41"), "\uFFFD玉\uFFFD\uFFFD");
}

TEST_F(CipherTest, ShortAndUnsetSecretsAreRefused) {
    // Fifteen characters but 45 bytes of UTF-8: the minimum counts characters.
    EXPECT_THAT([] { RijndaelCrypt("しゃぼん玉しゃぼん玉しゃぼん玉"); }, FailsWith("at least 16 char long"));
    EXPECT_THAT([] { RijndaelCrypt(Bytes(15)); }, FailsWith("at least 16 bytes long"));
    EXPECT_THAT([] { RijndaelCrypt(Bytes(20)); }, FailsWith("at least 32 byte in length"));
    GameSettings::Current() = {};
    EXPECT_THAT([] { Security::EncryptString("a"); }, FailsWith("storage.pass_phrase is not set"));
    // The phrase is passed in here, so the check gets as far as the salt.
    EXPECT_THAT([] { Security::EncryptString("a", "phrase"); }, FailsWith("storage.salt is not set"));
}

}  // namespace
