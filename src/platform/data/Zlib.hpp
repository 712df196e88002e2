#pragma once
// zlib streams (two-byte header, deflate data, Adler-32), the compression of socket JSON bodies
// and stored buffers. Inflation always takes a cap: outside data must not choose our memory use.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

namespace mrv {

/// The default cap for inflating outside data.
inline constexpr std::size_t kDefaultInflateCap = 16u * 1024u * 1024u;

std::vector<std::uint8_t> zlibCompress(std::span<const std::uint8_t> input, int level = -1);
std::vector<std::uint8_t> zlibCompress(std::string_view input, int level = -1);

/// The inflated bytes, or nullopt when the input is no complete zlib stream, has bytes after its
/// end, or would inflate to more than `maxOutput` bytes.
std::optional<std::vector<std::uint8_t>> zlibUncompress(std::span<const std::uint8_t> input,
                                                        std::size_t maxOutput = kDefaultInflateCap);

} // namespace mrv
