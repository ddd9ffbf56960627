/*
 * Runs AES-256-CBC through OpenSSL's EVP interface in both directions. `Encrypt` and `Decrypt`
 * differ only in the flag they give `Run`, which checks the sizes of the secret, feeds the whole
 * input in one call and trims the output to what was produced.
 */
#include "framework/storage/aes.h"

#include <openssl/err.h>
#include <openssl/evp.h>

#include <memory>
#include <stdexcept>

#include "framework/storage/octets.h"

namespace Aes {
namespace {

// The values are the direction argument of `EVP_CipherInit_ex`, so they must stay 0 and 1.
enum class Direction { Decrypt = 0, Encrypt = 1 };

std::string Run(Direction direction, std::string_view input, const Secret& secret) {
    // OpenSSL gets bare pointers and would read past the end of a shorter key or IV.
    if (secret.key.size() != kKeyBytes || secret.iv.size() != kBlockBytes)
        throw std::invalid_argument("The cipher needs a key of 32 bytes and an IV of 16");

    const std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> context(EVP_CIPHER_CTX_new(),
                                                                                  EVP_CIPHER_CTX_free);
    // Padding adds 1 to 16 bytes, so one spare block is enough.
    std::string output(input.size() + kBlockBytes, '\0');
    int body = 0;
    int tail = 0;
    if (!context ||
        !EVP_CipherInit_ex(context.get(), EVP_aes_256_cbc(), nullptr, Octets(secret.key), Octets(secret.iv),
                           static_cast<int>(direction)) ||
        !EVP_CipherUpdate(context.get(), Octets(output), &body, Octets(input),
                          static_cast<int>(input.size())) ||
        !EVP_CipherFinal_ex(context.get(), Octets(output) + body, &tail)) {
        ERR_clear_error();  // Or this thread's next secure connection would take the error for its own.
        throw std::runtime_error(direction == Direction::Encrypt
                                     ? "The data could not be enciphered"
                                     : "The data does not decipher: it is damaged, or the key is wrong");
    }
    // Deciphering one block that holds 5 bytes gives a body of 0 and a tail of 5.
    output.resize(static_cast<size_t>(body) + static_cast<size_t>(tail));
    return output;
}

}  // namespace

std::string Encrypt(std::string_view plaintext, const Secret& secret) {
    return Run(Direction::Encrypt, plaintext, secret);
}

std::string Decrypt(std::string_view ciphertext, const Secret& secret) {
    return Run(Direction::Decrypt, ciphertext, secret);
}

}  // namespace Aes
