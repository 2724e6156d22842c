/*
 * Converts between bytes and Base64 text with OpenSSL's block functions, checking the padding
 * itself before decoding.
 */
#include "engine/io/codec/Base64.h"

#include <openssl/evp.h>

#include <algorithm>

#include "engine/base/Strings.h"
#include "engine/io/codec/Bytes.h"

namespace korvel::Base64 {

std::string Encode(std::string_view bytes) {
    // Each started group of 3 bytes takes 4 characters, and OpenSSL adds a closing zero: 4 bytes
    // need 9, cut to 8 afterwards.
    std::string text((bytes.size() + 2) / 3 * 4 + 1, '\0');
    text.resize(EVP_EncodeBlock(WritableBytesOf(text), BytesOf(bytes), LengthOf(bytes)));
    return text;
}

std::optional<std::string> Decode(std::string_view text) {
    std::string compact(text);
    std::erase_if(compact, [](char c) { return blanks.find(c) != blanks.npos; });

    // OpenSSL takes padding for zeros wherever it stands, and drops a few other signs at the end.
    const size_t end = std::min(compact.find_first_of("=-"), compact.size());
    const size_t padding = compact.size() - end;
    if (padding > 2 || compact.find_first_not_of('=', end) != compact.npos) return std::nullopt;

    std::string bytes(compact.size(), '\0');
    const int length = EVP_DecodeBlock(WritableBytesOf(bytes), BytesOf(compact), LengthOf(compact));
    if (length < 0) return std::nullopt;
    // OpenSSL counts padding as decoded bytes: "TQ==" yields 3, of which 2 are dropped.
    bytes.resize(static_cast<size_t>(length) - padding);
    return bytes;
}

}  // namespace korvel::Base64
