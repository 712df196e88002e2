/*
 * Compresses RGB or RGBA rows into a JPEG in memory with libjpeg. encodeJpeg checks the sizes
 * first, since encode reads rows by width and stride without looking at the span's length. A
 * libjpeg error jumps back into encode, which then returns false, and the caller gets nullopt.
 */
#include "platform/data/JpegEncoder.hpp"

#include <csetjmp>
#include <cstdio>
#include <cstdlib>
#include <jpeglib.h>

namespace mrv {

namespace {
struct ErrorTrap {
    // Must stay the first member: onJpegError casts libjpeg's pointer to `mgr` back to the whole
    // ErrorTrap.
    jpeg_error_mgr mgr;
    std::jmp_buf jump;
};

[[noreturn]] void onJpegError(j_common_ptr info) {
    auto* trap = reinterpret_cast<ErrorTrap*>(info->err);
    std::longjmp(trap->jump, 1);
}

// Kept apart from any C++ object with a destructor: longjmp must not skip one.
bool encode(const JpegImage& image, int quality, unsigned char** out, unsigned long* outSize) {
    jpeg_compress_struct info;
    ErrorTrap trap;
    info.err = jpeg_std_error(&trap.mgr);
    trap.mgr.error_exit = onJpegError;
    trap.mgr.output_message = [](j_common_ptr) {};
    if (setjmp(trap.jump)) {
        jpeg_destroy_compress(&info);
        return false;
    }
    jpeg_create_compress(&info);
    jpeg_mem_dest(&info, out, outSize);
    info.image_width = static_cast<JDIMENSION>(image.width);
    info.image_height = static_cast<JDIMENSION>(image.height);
    info.input_components = image.layout == PixelLayout::Rgba ? 4 : 3;
    info.in_color_space = image.layout == PixelLayout::Rgba ? JCS_EXT_RGBA : JCS_RGB;
    // Picks its settings from in_color_space, so that must be set before, and the quality after,
    // or the defaults would replace it.
    jpeg_set_defaults(&info);
    jpeg_set_quality(&info, quality, TRUE);
    jpeg_start_compress(&info, TRUE);
    std::size_t bpp = image.layout == PixelLayout::Rgba ? 4 : 3;
    std::size_t stride = image.stride ? image.stride : bpp * static_cast<std::size_t>(image.width);
    while (info.next_scanline < info.image_height) {
        JSAMPROW row = const_cast<JSAMPROW>(image.pixels.data() + info.next_scanline * stride);
        jpeg_write_scanlines(&info, &row, 1);
    }
    jpeg_finish_compress(&info);
    jpeg_destroy_compress(&info);
    return true;
}
} // namespace

std::optional<std::vector<std::uint8_t>> encodeJpeg(const JpegImage& image, int quality) {
    if (image.width <= 0 || image.height <= 0 || quality < 1 || quality > 100) return std::nullopt;
    std::size_t bpp = image.layout == PixelLayout::Rgba ? 4 : 3;
    std::size_t row = bpp * static_cast<std::size_t>(image.width);
    std::size_t stride = image.stride ? image.stride : row;
    if (stride < row) return std::nullopt;
    // The last row needs no padding: 10 RGB pixels at a stride of 32 over 3 rows need 2 * 32 + 30
    // = 94 bytes, not 96.
    if (image.pixels.size() < stride * static_cast<std::size_t>(image.height - 1) + row) return std::nullopt;
    // Null makes jpeg_mem_dest allocate the output itself with malloc, hence the copy into a
    // vector and the free below.
    unsigned char* buffer = nullptr;
    unsigned long size = 0;
    bool ok = encode(image, quality, &buffer, &size);
    std::optional<std::vector<std::uint8_t>> result;
    if (ok && buffer) result.emplace(buffer, buffer + size);
    std::free(buffer);
    return result;
}

} // namespace mrv
