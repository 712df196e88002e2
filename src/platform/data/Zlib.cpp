/*
 * Packs and unpacks whole buffers in memory: compression sizes its output once from zlib's upper
 * bound, while inflation grows it chunk by chunk under the caller's cap. A failed compression
 * throws; a failed inflation gives nullopt.
 */
#include "platform/data/Zlib.hpp"

#include <stdexcept>
#include <zlib.h>

namespace mrv {

std::vector<std::uint8_t> zlibCompress(std::span<const std::uint8_t> input, int level) {
    uLongf size = compressBound(static_cast<uLong>(input.size()));
    std::vector<std::uint8_t> out(size);
    int rc = compress2(out.data(), &size, input.data(), static_cast<uLong>(input.size()), level);
    if (rc != Z_OK) throw std::runtime_error("zlib compression failed");
    // compress2 has set size to the bytes written, at most the bound the buffer was made for.
    out.resize(size);
    return out;
}

std::vector<std::uint8_t> zlibCompress(std::string_view input, int level) {
    return zlibCompress(std::span(reinterpret_cast<const std::uint8_t*>(input.data()), input.size()), level);
}

std::optional<std::vector<std::uint8_t>> zlibUncompress(std::span<const std::uint8_t> input, std::size_t maxOutput) {
    z_stream zs{};
    if (inflateInit(&zs) != Z_OK) return std::nullopt;
    std::vector<std::uint8_t> out;
    std::uint8_t chunk[16384];
    zs.next_in = const_cast<Bytef*>(input.data());
    zs.avail_in = static_cast<uInt>(input.size());
    int rc = Z_OK;
    bool overflow = false;
    while (rc == Z_OK) {
        zs.next_out = chunk;
        zs.avail_out = sizeof chunk;
        rc = inflate(&zs, Z_NO_FLUSH);
        if (rc != Z_OK && rc != Z_STREAM_END) break;
        std::size_t produced = sizeof chunk - zs.avail_out;
        // Checked before the append, so the result never grows past the cap: with a cap of 20000
        // the first full chunk of 16384 is kept and a second one ends the loop.
        if (out.size() + produced > maxOutput) {
            overflow = true;
            break;
        }
        out.insert(out.end(), chunk, chunk + produced);
        // No progress with input left means the stream is truncated.
        if (rc == Z_OK && produced == 0 && zs.avail_in == 0) break;
    }
    // inflate stops at the end of the stream, so input left over means trailing bytes, refused
    // like a stream cut short.
    bool complete = rc == Z_STREAM_END && zs.avail_in == 0 && !overflow;
    inflateEnd(&zs);
    if (!complete) return std::nullopt;
    return out;
}

} // namespace mrv
