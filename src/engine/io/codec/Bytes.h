#pragma once

#include <string>
#include <string_view>

namespace korvel {

// Bytes travel in strings here, and as unsigned characters in the C libraries.

inline const unsigned char* BytesOf(std::string_view bytes) {
    return reinterpret_cast<const unsigned char*>(bytes.data());
}

inline unsigned char* WritableBytesOf(std::string& bytes) {
    return reinterpret_cast<unsigned char*>(bytes.data());
}

inline int LengthOf(std::string_view bytes) {
    return static_cast<int>(bytes.size());
}

}  // namespace korvel
