/*
 * Makes and checks the server's secrets. Tokens get a plain SHA-256, which gives the same text
 * each time and so can be looked up in SQL. Passwords get a salted hash that differs at every
 * call, so they have to be checked with IsPasswordOf.
 */
#include "server/Credentials.h"

#include <argon2.h>
#include <fmt/format.h>
#include <openssl/crypto.h>
#include <openssl/rand.h>
#include <openssl/sha.h>

#include <array>
#include <stdexcept>
#include <vector>

namespace korvel::server {

std::string RandomToken(size_t bytes) {
    std::vector<unsigned char> token(bytes);
    if (RAND_bytes(token.data(), static_cast<int>(bytes)) != 1)
        throw std::runtime_error("no random bytes");
    // Two digits for each byte, so 6 bytes give 12 characters.
    return fmt::format("{:02x}", fmt::join(token, ""));
}

std::string HashToken(std::string_view token) {
    std::array<unsigned char, SHA256_DIGEST_LENGTH> digest{};
    SHA256(reinterpret_cast<const unsigned char*>(token.data()), token.size(), digest.data());
    return fmt::format("{:02x}", fmt::join(digest, ""));
}

bool IsSameSecret(std::string_view a, std::string_view b) {
    const std::string first = HashToken(a);
    // Hashing first gives both sides 64 characters, so secrets of unequal length can be compared
    // without reading past an end.
    return CRYPTO_memcmp(first.data(), HashToken(b).data(), first.size()) == 0;
}

std::string HashPassword(std::string_view password) {
    constexpr uint32_t passes = 2;
    constexpr uint32_t kibibytes = 19 * 1024;
    const std::string salt = RandomToken(16);
    // Has to hold the costs, the salt, the digest and a closing zero as text; if it were too
    // small, the call would fail and throw.
    std::array<char, 192> encoded{};
    const int result =
        argon2id_hash_encoded(passes, kibibytes, 1, password.data(), password.size(), salt.data(),
                              salt.size(), 32, encoded.data(), encoded.size());
    if (result != ARGON2_OK) throw std::runtime_error(argon2_error_message(result));
    return encoded.data();
}

bool IsPasswordOf(const std::string& hash, std::string_view password) {
    // The costs are read from the hash itself, so raising them in HashPassword leaves older
    // passwords valid.
    return !hash.empty() &&
           argon2id_verify(hash.c_str(), password.data(), password.size()) == ARGON2_OK;
}

}  // namespace korvel::server
