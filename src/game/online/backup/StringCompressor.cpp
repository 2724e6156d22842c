/*
 * Packs text for a backup and unpacks it again, using the stored length to bound the work and to
 * check the result.
 */
#include "game/online/backup/StringCompressor.h"

#include "engine/io/codec/Base64.h"
#include "engine/io/codec/Gzip.h"

namespace korvel::StringCompressor {
namespace {

constexpr size_t headerBytes = 4;
constexpr size_t maxBytes = 4 << 20;

}  // namespace

std::string CompressString(std::string_view text) {
    std::string header;
    // Lowest byte first: a text of 300 bytes starts with 44, 1, 0, 0, as 300 = 1 * 256 + 44.
    for (size_t i = 0; i < headerBytes; ++i) header += static_cast<char>(text.size() >> (8 * i));
    return Base64::Encode(header + Gzip::Compress(text));
}

std::optional<std::string> DecompressString(std::string_view packed) {
    if (packed.size() > maxBytes) return std::nullopt;
    const std::optional<std::string> buffer = Base64::Decode(packed);
    if (!buffer || buffer->size() < headerBytes) return std::nullopt;

    size_t length = 0;
    // Without the cast to unsigned char, a byte of 128 or more could sign-extend and spoil the
    // higher bits.
    for (size_t i = 0; i < headerBytes; ++i)
        length |= size_t{static_cast<unsigned char>((*buffer)[i])} << (8 * i);
    if (length > maxBytes) return std::nullopt;

    auto text = Gzip::Decompress(std::string_view(*buffer).substr(headerBytes), length);
    return text && text->size() == length ? text : std::nullopt;
}

}  // namespace korvel::StringCompressor
