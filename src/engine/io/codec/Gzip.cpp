/*
 * Packs and unpacks gzip data in memory with zlib, compressing in one call but unpacking by
 * chunks, since the final size is not known beforehand.
 */
#include "engine/io/codec/Gzip.h"

#define ZLIB_CONST
#include <zlib.h>

#include "engine/base/Log.h"
#include "engine/io/codec/Bytes.h"

namespace korvel::Gzip {
namespace {

/// The 16 asks zlib for the gzip wrapper in place of its own.
constexpr int windowBits = MAX_WBITS + 16;
constexpr int memoryLevel = 8;

z_stream StreamFrom(std::string_view input) {
    z_stream stream{};
    stream.next_in = BytesOf(input);
    stream.avail_in = static_cast<uInt>(input.size());
    return stream;
}

void WriteInto(z_stream& stream, std::string& output) {
    stream.next_out = WritableBytesOf(output);
    stream.avail_out = static_cast<uInt>(output.size());
}

}  // namespace

std::string Compress(std::string_view bytes) {
    z_stream stream = StreamFrom(bytes);
    if (deflateInit2(&stream, Z_DEFAULT_COMPRESSION, Z_DEFLATED, windowBits, memoryLevel,
                     Z_DEFAULT_STRATEGY) != Z_OK)
        Log::Fatal("zlib cannot start");
    // deflateBound gives the most the output can take with the settings just made, so one deflate
    // call with Z_FINISH has room to end the stream.
    std::string packed(deflateBound(&stream, bytes.size()), '\0');
    WriteInto(stream, packed);
    deflate(&stream, Z_FINISH);
    packed.resize(stream.total_out);
    deflateEnd(&stream);
    return packed;
}

std::optional<std::string> Decompress(std::string_view packed, size_t maxBytes) {
    z_stream stream = StreamFrom(packed);
    if (inflateInit2(&stream, windowBits) != Z_OK) return std::nullopt;
    std::string bytes;
    std::string chunk(16384, '\0');
    int result = Z_OK;
    // The size is checked after each chunk, so the result passes maxBytes by one chunk at most.
    // Input that is damaged or runs out makes inflate return something other than Z_OK, which ends
    // the loop.
    while (result == Z_OK && bytes.size() <= maxBytes) {
        WriteInto(stream, chunk);
        result = inflate(&stream, Z_NO_FLUSH);
        // Only the filled part is taken: with 6384 of 16384 bytes left over, 10000 are appended.
        bytes.append(chunk, 0, chunk.size() - stream.avail_out);
    }
    inflateEnd(&stream);
    if (result != Z_STREAM_END || bytes.size() > maxBytes) return std::nullopt;
    return bytes;
}

}  // namespace korvel::Gzip
