#pragma once
// Image files to pixels and back: PNG and JPEG decoding and PNG writing (screenshots). Saved
// pictures are encoded by platform/data/JpegEncoder.hpp.

#include "platform/display/Texture.hpp"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace mrv {

/// Decodes PNG or JPEG bytes (recognised by content) to RGBA; nullopt with a reason otherwise.
std::optional<PixelImage> decodeImage(const std::uint8_t* data, std::size_t size, std::string* error = nullptr);
inline std::optional<PixelImage> decodeImage(const std::vector<std::uint8_t>& bytes, std::string* error = nullptr) {
    return decodeImage(bytes.data(), bytes.size(), error);
}
/// Decodes PNG or JPEG bytes as `decodeImage` does, handing the rows over a band of at most `bandRows` at a time,
/// top to bottom: `start` first with the picture's size (false stops there), then `band` with the first row's
/// index, the number of rows and their RGBA. An 8-bit PNG without interlacing, with or without alpha, is decoded
/// band by band, so that its whole picture is never in memory; other pictures are decoded whole first. False
/// with a reason when the bytes do not decode, or when `start` refused them (no reason then).
using ImageRows = std::function<void(int first, int rows, const std::uint8_t* rgba)>;
bool decodeImageRows(const std::uint8_t* data, std::size_t size, int bandRows,
                     const std::function<bool(int width, int height)>& start, const ImageRows& band,
                     std::string* error = nullptr);
/// Writes a PNG file; false with a reason on failure.
bool savePng(const PixelImage& image, const std::string& path, std::string* error = nullptr);

} // namespace mrv
