/*
 * Enciphers text under a password into Base64, and back. Both directions build the same secret
 * from the password and the two settings, so a text comes back only with the password, SaltKey and
 * VIKey that it was stored with. Encrypt fills the last block with zero bytes, and Decrypt strips
 * them again.
 */
#include "game/core/saves/AES.h"

#include "engine/io/Settings.h"
#include "engine/io/codec/Base64.h"
#include "engine/io/codec/Cipher.h"

namespace korvel::AES {
namespace {

// In bits, while `DeriveKey` is given bytes: 128 / 8 = 16. Changing this or the iterations makes
// texts enciphered earlier undecipherable.
constexpr size_t KeyLength = 128;
constexpr int iterations = 1000;

struct CipherSettings {
    void Fields(FieldVisitor& field) {
        field("SaltKey", saltKey);
        field("VIKey", viKey);
    }

    std::string saltKey;
    std::string viKey;
};

struct Secret {
    std::string key;
    std::string vector;
};

std::optional<Secret> SecretFor(std::string_view password) {
    const auto settings = ReadSettings<CipherSettings>();
    if (settings.saltKey.size() != Cipher::blockSize ||
        settings.viKey.size() != Cipher::blockSize) {
        Log::Warning("The cipher needs SaltKey and VIKey of 16 characters in {}", settingsFile);
        return std::nullopt;
    }
    return Secret{Cipher::DeriveKey(password, settings.saltKey, iterations, KeyLength / 8),
                  settings.viKey};
}

}  // namespace

std::optional<std::string> Encrypt(std::string_view value, std::string_view password) {
    const std::optional<Secret> secret = SecretFor(password);
    if (!secret) return std::nullopt;
    // Zero bytes fill up the last block: 20 bytes grow to 32, while 32 stay as they are. Decrypt
    // cannot tell padding from content, so a text must not itself end in zero bytes.
    std::string padded(value);
    while (padded.size() % Cipher::blockSize != 0) padded += '\0';
    const std::optional<std::string> blocks = Cipher::Encrypt(padded, secret->key, secret->vector);
    return blocks ? std::optional(Base64::Encode(*blocks)) : std::nullopt;
}

std::optional<std::string> Decrypt(std::string_view value, std::string_view password) {
    const std::optional<Secret> secret = SecretFor(password);
    const std::optional<std::string> blocks = Base64::Decode(value);
    if (!secret || !blocks) return std::nullopt;
    std::optional<std::string> text = Cipher::Decrypt(*blocks, secret->key, secret->vector);
    while (text && text->ends_with('\0')) text->pop_back();
    return text;
}

}  // namespace korvel::AES
