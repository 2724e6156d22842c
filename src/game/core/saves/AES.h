#pragma once

#include <optional>
#include <string>
#include <string_view>

/// Keeps a text under a password, as Base64. It needs `SaltKey` and `VIKey` in the settings, 16
/// characters each, and gives nothing without them.
namespace korvel::AES {

std::optional<std::string> Encrypt(std::string_view value, std::string_view password);
/// Nothing unless the value is Base64 of whole blocks. A wrong password merely gives nonsense.
std::optional<std::string> Decrypt(std::string_view value, std::string_view password);

}  // namespace korvel::AES
