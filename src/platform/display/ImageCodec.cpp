/*
 * Turns PNG and JPEG bytes into RGBA rows and writes pictures out as PNG. decodeImageRows sends a
 * PNG to streamPng, which reads it through libpng into a buffer of one band; when that answers
 * Whole, or the bytes are no PNG, decodeImage decodes through SDL_image and the finished picture
 * is cut into bands. The libpng callbacks share a PngStream, which carries the read position and
 * brings the fault's text out.
 */
#include "platform/display/ImageCodec.hpp"

#include <SDL.h>
#include <SDL_image.h>
#include <png.h>

#include <algorithm>
#include <csetjmp>
#include <cstdio>
#include <cstring>

namespace mrv {

namespace {
bool initImage() {
    static const bool ok = (IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG) & (IMG_INIT_PNG | IMG_INIT_JPG)) != 0;
    return ok;
}
/// One PNG read band by band: the bytes, where the reading is, the band's rows and the first fault's text.
struct PngStream {
    const std::uint8_t* data = nullptr;
    std::size_t size = 0;
    std::size_t at = 0;
    int bandRows = 0;
    const std::function<bool(int, int)>* start = nullptr;
    const ImageRows* band = nullptr;
    std::vector<std::uint8_t>* rows = nullptr;
    char fault[200] = {};
};

void readPng(png_structp png, png_bytep out, png_size_t count) {
    auto& s = *static_cast<PngStream*>(png_get_io_ptr(png));
    // The position does not pass size, so this subtraction cannot wrap, as a sum of position and
    // count might. png_error does not return, so a short read copies nothing.
    if (s.size - s.at < count) png_error(png, "the file ends early");
    std::memcpy(out, s.data + s.at, count);
    s.at += count;
}

// libpng requires that an error handler does not return, hence the jump to the setjmp in
// streamPng. The text is copied first, cut to 199 characters and a terminator.
[[noreturn]] void pngFault(png_structp png, png_const_charp message) {
    auto& s = *static_cast<PngStream*>(png_get_error_ptr(png));
    std::snprintf(s.fault, sizeof s.fault, "%s", message);
    png_longjmp(png, 1);
}

void pngWarning(png_structp, png_const_charp) {}

enum class Streamed { Done, Refused, Failed, Whole };

/// Decodes an 8-bit RGB or RGBA PNG without interlacing a band at a time, its rows as the whole picture's decoding
/// gives them (RGB with alpha 255 added); any other picture is left to be decoded whole (`Whole`). Nothing with a
/// destructor lives in this frame, as a fault jumps back into it.
Streamed streamPng(PngStream& s) {
    png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, &s, pngFault, pngWarning);
    if (!png) return Streamed::Whole;
    png_infop info = png_create_info_struct(png);
    if (!info) {
        png_destroy_read_struct(&png, nullptr, nullptr);
        return Streamed::Whole;
    }
    // Has to be set before the first read, as the libpng calls below may fault; control then comes
    // back here with a non-zero value and both structs are freed.
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_read_struct(&png, &info, nullptr);
        return Streamed::Failed;
    }
    png_set_read_fn(png, &s, readPng);
    png_read_info(png, info);
    const auto width = png_get_image_width(png, info), height = png_get_image_height(png, info);
    const int type = png_get_color_type(png, info);
    const bool rgba = type == PNG_COLOR_TYPE_RGBA;
    // A tRNS chunk names a transparent colour, which a constant alpha would lose, so such a
    // picture goes to the whole decoding.
    const bool rgb = type == PNG_COLOR_TYPE_RGB && !png_get_valid(png, info, PNG_INFO_tRNS);
    if (png_get_bit_depth(png, info) != 8 || png_get_interlace_type(png, info) != PNG_INTERLACE_NONE ||
        !(rgba || rgb)) {
        // start has not been called yet, so the caller can begin again from the first byte without
        // calling it twice.
        png_destroy_read_struct(&png, &info, nullptr);
        return Streamed::Whole;
    }
    // Has to come before png_read_update_info, which settles the row layout: 3-byte pixels become
    // 4 bytes, as rowBytes below assumes.
    if (rgb) png_set_filler(png, 0xFF, PNG_FILLER_AFTER);
    png_read_update_info(png, info);
    if (!(*s.start)(int(width), int(height))) {
        png_destroy_read_struct(&png, &info, nullptr);
        return Streamed::Refused;
    }
    // A 100 by 70 picture in bands of 32 has rows of 400 bytes and a buffer of 12800, filled with
    // 32, 32 and then 6 rows.
    const std::size_t rowBytes = std::size_t(width) * 4u;
    s.rows->resize(rowBytes * std::size_t(std::min<png_uint_32>(height, png_uint_32(s.bandRows))));
    for (png_uint_32 first = 0; first < height; first += png_uint_32(s.bandRows)) {
        const png_uint_32 count = std::min<png_uint_32>(png_uint_32(s.bandRows), height - first);
        for (png_uint_32 r = 0; r < count; ++r)
            png_read_row(png, s.rows->data() + rowBytes * r, nullptr);
        (*s.band)(int(first), int(count), s.rows->data());
    }
    png_destroy_read_struct(&png, &info, nullptr);
    return Streamed::Done;
}

} // namespace

bool decodeImageRows(const std::uint8_t* data, std::size_t size, int bandRows,
                     const std::function<bool(int width, int height)>& start, const ImageRows& band,
                     std::string* error) {
    // With a step of zero the loops over the bands would not end.
    bandRows = std::max(1, bandRows);
    if (size >= 8 && std::memcmp(data, "\x89PNG\r\n\x1a\n", 8) == 0) {
        std::vector<std::uint8_t> rows;
        PngStream s;
        s.data = data;
        s.size = size;
        s.bandRows = bandRows;
        s.start = &start;
        s.band = &band;
        s.rows = &rows;
        switch (streamPng(s)) {
        case Streamed::Done:
            return true;
        case Streamed::Refused:
            return false;
        case Streamed::Failed:
            // Bands handed over before the fault stay with the caller, so false can follow rows
            // already received.
            if (error) *error = s.fault;
            return false;
        case Streamed::Whole:
            break;
        }
    }
    auto image = decodeImage(data, size, error);
    if (!image || !start(image->width, image->height)) return false;
    for (int first = 0; first < image->height; first += bandRows)
        band(first, std::min(bandRows, image->height - first), image->at(0, first));
    return true;
}

std::optional<PixelImage> decodeImage(const std::uint8_t* data, std::size_t size, std::string* error) {
    initImage();
    const bool png = size >= 8 && std::memcmp(data, "\x89PNG\r\n\x1a\n", 8) == 0;
    const bool jpeg = size >= 3 && data[0] == 0xFF && data[1] == 0xD8 && data[2] == 0xFF;
    if (!png && !jpeg) {
        if (error) *error = "not a PNG or JPEG image";
        return std::nullopt;
    }
    // The length is passed as an int, so it is capped. The stream reads the caller's bytes in
    // place and is closed once the surface holds the pixels.
    SDL_RWops* rw = SDL_RWFromConstMem(data, static_cast<int>(std::min<std::size_t>(size, 0x7FFFFFFF)));
    SDL_Surface* raw = png ? IMG_LoadPNG_RW(rw) : IMG_LoadJPG_RW(rw);
    SDL_RWclose(rw);
    if (!raw) {
        if (error) *error = IMG_GetError();
        return std::nullopt;
    }
    // A picture with alpha comes from the decoder in the right order already; only the others are converted.
    SDL_Surface* rgba = raw->format->format == SDL_PIXELFORMAT_ABGR8888
                            ? raw
                            : SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_ABGR8888, 0);
    // Without a conversion both names hold one surface, which must be freed only once.
    if (rgba != raw) SDL_FreeSurface(raw);
    if (!rgba) {
        if (error) *error = SDL_GetError();
        return std::nullopt;
    }
    // The rows are copied in as they are, into a buffer not filled first.
    PixelImage img;
    img.width = rgba->w;
    img.height = rgba->h;
    const std::size_t rowBytes = static_cast<std::size_t>(rgba->w) * 4u;
    img.rgba.reserve(rowBytes * static_cast<std::size_t>(rgba->h));
    SDL_LockSurface(rgba);
    for (int y = 0; y < rgba->h; ++y) {
        // Rows are found by pitch, which may exceed rowBytes, so padding stays out of the packed
        // result.
        const auto* row = static_cast<const std::uint8_t*>(rgba->pixels) + static_cast<std::ptrdiff_t>(y) * rgba->pitch;
        img.rgba.insert(img.rgba.end(), row, row + rowBytes);
    }
    SDL_UnlockSurface(rgba);
    SDL_FreeSurface(rgba);
    return img;
}

bool savePng(const PixelImage& image, const std::string& path, std::string* error) {
    initImage();
    if (image.empty()) {
        if (error) *error = "empty image";
        return false;
    }
    // The surface borrows the picture's pixels and saving only reads them, hence the const_cast; a
    // pitch of width * 4 assumes rows without padding.
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(image.rgba.data()), image.width,
                                                        image.height, 32, image.width * 4, SDL_PIXELFORMAT_ABGR8888);
    if (!s) {
        if (error) *error = SDL_GetError();
        return false;
    }
    const bool ok = IMG_SavePNG(s, path.c_str()) == 0;
    if (!ok && error) *error = IMG_GetError();
    SDL_FreeSurface(s);
    return ok;
}

} // namespace mrv
