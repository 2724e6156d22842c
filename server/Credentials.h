#pragma once

#include <string>
#include <string_view>

namespace korvel::server {

/// Unguessable, in hexadecimal.
std::string RandomToken(size_t bytes);
/// For tokens, which are too long to be worth a slow hash.
std::string HashToken(std::string_view token);
/// Takes as long wherever the two differ.
bool IsSameSecret(std::string_view a, std::string_view b);

/// Argon2id, with its salt and costs.
std::string HashPassword(std::string_view password);
/// False for an empty hash.
bool IsPasswordOf(const std::string& hash, std::string_view password);

}  // namespace korvel::server
