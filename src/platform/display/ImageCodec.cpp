#include "platform/display/ImageCodec.hpp"

#include <SDL.h>
#include <SDL_image.h>

#include <cstring>

namespace mrv {

namespace {
bool initImage() {
    static const bool ok = (IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG) & (IMG_INIT_PNG | IMG_INIT_JPG)) != 0;
    return ok;
}
} // namespace

std::optional<PixelImage> decodeImage(const std::uint8_t* data, std::size_t size, std::string* error) {
    initImage();
    const bool png = size >= 8 && std::memcmp(data, "\x89PNG\r\n\x1a\n", 8) == 0;
    const bool jpeg = size >= 3 && data[0] == 0xFF && data[1] == 0xD8 && data[2] == 0xFF;
    if (!png && !jpeg) {
        if (error) *error = "not a PNG or JPEG image";
        return std::nullopt;
    }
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
