#pragma once
// Image files to pixels and back: PNG and JPEG decoding and PNG writing (screenshots). Saved
// pictures are encoded by platform/data/JpegEncoder.hpp.

#include "platform/display/Texture.hpp"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace mrv {

/// Decodes PNG or JPEG bytes (recognised by content) to RGBA; nullopt with a reason otherwise.
std::optional<PixelImage> decodeImage(const std::uint8_t* data, std::size_t size, std::string* error = nullptr);
inline std::optional<PixelImage> decodeImage(const std::vector<std::uint8_t>& bytes, std::string* error = nullptr) {
    return decodeImage(bytes.data(), bytes.size(), error);
}
/// Writes a PNG file; false with a reason on failure.
bool savePng(const PixelImage& image, const std::string& path, std::string* error = nullptr);

} // namespace mrv
