#pragma once
// Encodes a picture (for instance a read-back of the stage) as a baseline JPEG file.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace mrv {

enum class PixelLayout { Rgb, Rgba };

struct JpegImage {
    std::span<const std::uint8_t> pixels; ///< rows top to bottom
    int width = 0;
    int height = 0;
    PixelLayout layout = PixelLayout::Rgba;
    std::size_t stride = 0; ///< bytes per row; 0 = tightly packed
};

/// The JPEG bytes, or nullopt when the image is empty or its pixels are too few for its size.
/// Alpha is dropped.
std::optional<std::vector<std::uint8_t>> encodeJpeg(const JpegImage& image, int quality = 90);

} // namespace mrv
