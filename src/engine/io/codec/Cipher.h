#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace korvel::Cipher {

/// The bytes in a block, a key and an initialisation vector of AES-128.
inline constexpr size_t blockSize = 16;

/// PBKDF2 with HMAC-SHA1.
std::string DeriveKey(std::string_view password, std::string_view salt, int iterations,
                      size_t length);

// AES-128 in CBC mode, without padding. Nothing when any of the lengths does not fit the block.
std::optional<std::string> Encrypt(std::string_view blocks, std::string_view key,
                                   std::string_view vector);
std::optional<std::string> Decrypt(std::string_view blocks, std::string_view key,
                                   std::string_view vector);

}  // namespace korvel::Cipher
