// A downloaded backup: Base64 of a length and a gzip member, which holds the progress as JSON.

#include "engine/io/Json.h"
#include "game/online/backup/BackupDataInfo.h"
#include "game/online/backup/StringCompressor.h"
#include "tests/fuzz/FuzzSetup.h"

using namespace korvel;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::SetUp();
    if (size == 0) return 0;
    // An odd first byte packs the rest, so that the JSON inside is reached as often as the wrapper.
    const std::string_view rest = fuzz::TextOf(data + 1, size - 1);
    const std::string text =
        data[0] & 1 ? StringCompressor::CompressString(rest) : std::string(rest);
    const std::optional<std::string> json = StringCompressor::DecompressString(text);
    if (data[0] & 1 && json != rest) __builtin_trap();
    if (json) FromJson<BackupDataInfo>(*json);
    return 0;
}
