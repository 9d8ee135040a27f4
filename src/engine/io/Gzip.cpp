/*
 * Compresses and expands a gzip member held in memory. Each direction sets up a zlib stream and
 * hands it to `Pump`, which offers the whole input at once and collects the output block by block.
 * `StreamEnd` frees zlib's state even when `Pump` throws.
 */
#include "engine/io/Gzip.h"

#define ZLIB_CONST
#include <zlib.h>

#include <array>
#include <limits>
#include <memory>
#include <stdexcept>

namespace Engine::Gzip {
namespace {

/// The largest window, plus 16 for the gzip header and trailer.
constexpr int WINDOW_BITS = MAX_WBITS + 16;
constexpr int DEFAULT_MEMORY_LEVEL = 8;

using StreamEnd = std::unique_ptr<z_stream, int (*)(z_stream*)>;

/// Calls `step` until the stream has ended.
template <class Step>
Bytes Pump(z_stream& stream, ByteSpan input, std::size_t sizeLimit, Step step) {
    // `avail_in` is a `uInt`, so the cast below would cut a larger size short.
    if (input.size() > std::numeric_limits<uInt>::max())
        throw std::runtime_error("Too much data for gzip");
    stream.next_in = input.data();
    stream.avail_in = static_cast<uInt>(input.size());

    Bytes output;
    std::array<std::uint8_t, 16'384> block;
    int status = Z_OK;
    while (status == Z_OK) {
        stream.next_out = block.data();
        stream.avail_out = block.size();
        status = step();
        output.insert(output.end(), block.data(), stream.next_out);
        // Checked after each block, so a small input that expands enormously is stopped at most
        // 16,384 bytes past the limit.
        if (output.size() > sizeLimit)
            throw std::runtime_error("The gzip content is too large");
    }
    // A truncated member ends the loop with an error status once zlib can make no progress; bytes
    // that follow a whole member are still counted in `avail_in`.
    if (status != Z_STREAM_END || stream.avail_in != 0)
        throw std::runtime_error("The gzip stream is damaged");
    return output;
}

} // namespace

Bytes Compress(ByteSpan content) {
    z_stream stream{};
    if (deflateInit2(&stream, Z_DEFAULT_COMPRESSION, Z_DEFLATED, WINDOW_BITS, DEFAULT_MEMORY_LEVEL,
                     Z_DEFAULT_STRATEGY) != Z_OK)
        throw std::bad_alloc();
    const StreamEnd end(&stream, deflateEnd);
    return Pump(stream, content, std::numeric_limits<std::size_t>::max(), [&] { return deflate(&stream, Z_FINISH); });
}

Bytes Decompress(ByteSpan member, std::size_t sizeLimit) {
    z_stream stream{};
    if (inflateInit2(&stream, WINDOW_BITS) != Z_OK)
        throw std::bad_alloc();
    const StreamEnd end(&stream, inflateEnd);
    return Pump(stream, member, sizeLimit, [&] { return inflate(&stream, Z_NO_FLUSH); });
}

} // namespace Engine::Gzip
