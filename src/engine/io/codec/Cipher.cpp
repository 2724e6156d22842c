/*
 * Derives keys and runs AES-128-CBC over whole blocks through OpenSSL, with Encrypt and Decrypt
 * sharing Run and differing only in the direction they pass.
 */
#include "engine/io/codec/Cipher.h"

#include <openssl/evp.h>

#include <memory>

#include "engine/base/Log.h"
#include "engine/io/codec/Bytes.h"

namespace korvel::Cipher {
namespace {

// The values 0 and 1 are what EVP_CipherInit_ex expects for decrypting and encrypting, so the
// order matters.
enum Direction { decrypt, encrypt };

std::optional<std::string> Run(Direction direction, std::string_view blocks, std::string_view key,
                               std::string_view vector) {
    if (blocks.size() % blockSize != 0 || key.size() != blockSize || vector.size() != blockSize)
        return std::nullopt;
    // The deleter frees the context on every return, and is not called when creating it gave null.
    const std::unique_ptr<EVP_CIPHER_CTX, void (*)(EVP_CIPHER_CTX*)> context(EVP_CIPHER_CTX_new(),
                                                                             EVP_CIPHER_CTX_free);
    std::string output(blocks.size() + blockSize, '\0');
    int length = 0;
    // The chain stops at the first step that fails. Padding goes off before the update, as
    // decryption would otherwise hold back the last block for a final call; without it, 32 bytes
    // in give 32 bytes out at once.
    const bool done = context &&
                      EVP_CipherInit_ex(context.get(), EVP_aes_128_cbc(), nullptr, BytesOf(key),
                                        BytesOf(vector), direction) &&
                      EVP_CIPHER_CTX_set_padding(context.get(), 0) &&
                      EVP_CipherUpdate(context.get(), WritableBytesOf(output), &length,
                                       BytesOf(blocks), LengthOf(blocks));
    if (!done) return std::nullopt;
    output.resize(static_cast<size_t>(length));
    return output;
}

}  // namespace

std::string DeriveKey(std::string_view password, std::string_view salt, int iterations,
                      size_t length) {
    // PBKDF2 fills exactly the size it is given, so the string is sized first. Run accepts only
    // keys of 16 bytes.
    std::string key(length, '\0');
    if (!PKCS5_PBKDF2_HMAC_SHA1(password.data(), LengthOf(password), BytesOf(salt), LengthOf(salt),
                                iterations, LengthOf(key), WritableBytesOf(key)))
        Log::Fatal("OpenSSL cannot derive a key");
    return key;
}

std::optional<std::string> Encrypt(std::string_view blocks, std::string_view key,
                                   std::string_view vector) {
    return Run(encrypt, blocks, key, vector);
}

std::optional<std::string> Decrypt(std::string_view blocks, std::string_view key,
                                   std::string_view vector) {
    return Run(decrypt, blocks, key, vector);
}

}  // namespace korvel::Cipher
