/*
 * Converts through OpenSSL's block coder, to which `Decode` adds a strict check of the text and
 * the removal of padding bytes.
 */
#include "framework/storage/base64.h"

#include <openssl/evp.h>

#include <algorithm>
#include <stdexcept>

#include "framework/storage/octets.h"

namespace Base64 {
namespace {

constexpr size_t kGroupBytes = 3;
constexpr size_t kGroupDigits = 4;
constexpr size_t kMostPadding = 2;
constexpr std::string_view kAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

}  // namespace

std::string Encode(std::string_view bytes) {
    // Rounds up to whole groups: 4 bytes take (4 + 2) / 3 * 4 = 8 digits.
    std::string text((bytes.size() + kGroupBytes - 1) / kGroupBytes * kGroupDigits, '\0');
    EVP_EncodeBlock(Octets(text), Octets(bytes), static_cast<int>(bytes.size()));
    return text;
}

std::string Decode(std::string_view text) {
    // OpenSSL takes padding anywhere in the text, and decodes it as zero bytes.
    const std::string_view padding = text.substr(std::min(text.find_first_not_of(kAlphabet), text.size()));
    // "QQ==" passes with "==" as its padding, while "Q=Q=" leaves "=Q=" and fails.
    if (text.size() % kGroupDigits != 0 || padding.size() > kMostPadding ||
        padding.find_first_not_of('=') != std::string_view::npos)
        throw std::invalid_argument("The text is not Base64");

    std::string bytes(text.size() / kGroupDigits * kGroupBytes, '\0');
    if (!text.empty())
        EVP_DecodeBlock(Octets(bytes), Octets(text), static_cast<int>(text.size()));
    // "QQ==" decodes to 3 bytes, of which the last 2 are padding.
    bytes.resize(bytes.size() - padding.size());
    return bytes;
}

}  // namespace Base64
