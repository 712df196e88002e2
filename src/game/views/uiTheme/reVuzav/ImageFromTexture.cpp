/*
 * Finds a texture by name in a list of atlases and wraps it in a plain image, a nine-slice image
 * or a skin. Requests by key are first turned into a path, and then take the same route as
 * requests by name. A name without a texture still yields a drawable object, because a striped
 * picture is generated for it. The stretch grid comes from the name table, not from the atlas, so
 * it is checked against the texture before use.
 */
#include "game/views/uiTheme/reVuzav/ImageFromTexture.hpp"

#include "game/views/uiTheme/TexturesNames.hpp"
#include "platform/controls/ImageSkin.hpp"
#include "platform/data/Numbers.hpp"
#include "platform/display/Image.hpp"
#include "platform/display/Quad.hpp"
#include "platform/display/SlicedImage.hpp"
#include "platform/display/Texture.hpp"
#include "platform/display/TextureAtlas.hpp"
#include "platform/runtime/Log.hpp"

#include <algorithm>
#include <optional>

namespace mrv {

ImageFromTexture::ImageFromTexture(const TexturesNames& names, std::vector<std::shared_ptr<const TextureAtlas>> atlases)
    : names_(names)
    , atlases_(std::move(atlases)) {}

ImageFromTexture::~ImageFromTexture() = default;

std::shared_ptr<Texture> ImageFromTexture::getTexture(std::string_view name) const {
    // The first match wins, so atlas order decides which picture is used when two hold the same
    // name. Null atlases are skipped.
    for (const auto& atlas : atlases_)
        if (atlas)
            if (auto t = atlas->texture(name)) return t;
    // The insert succeeds only the first time a name is missed, which keeps repeated requests from
    // filling the log. The placeholder itself is built anew on each miss.
    if (missing_.emplace(name).second) log("ImageFromTexture", "Texture not found: {}", name);
    return placeholder(name);
}

std::shared_ptr<Texture> ImageFromTexture::placeholder(std::string_view name) const {
    // As big as the name's nine-slice suffix implies (a grid with equal margins), else a 24-point square.
    double w = 24, h = 24;
    if (auto grid = TexturesNames::rectOf(name)) {
        // The margin before the centre is counted twice. A name ending in "-20-30-40x50.png" has
        // the centre 10, 15, 20, 25, so the size is 40 by 55 points.
        w = std::max(2.0, grid->x * 2 + grid->width);
        h = std::max(2.0, grid->y * 2 + grid->height);
    }
    const double scale = TextureAtlas::DefaultScale;
    PixelImage pixels(std::max(2, toInt32(w * scale)), std::max(2, toInt32(h * scale)));
    for (int y = 0; y < pixels.height; ++y)
        for (int x = 0; x < pixels.width; ++x) {
            std::uint8_t* p = pixels.at(x, y);
            // Diagonal bands six pixels wide: x + y from 0 to 5 is bright, 6 to 11 dark, and so
            // on.
            bool stripe = ((x + y) / 6) % 2 == 0;
            p[0] = stripe ? 0xFF : 0x40;
            p[1] = stripe ? 0x00 : 0x00;
            p[2] = stripe ? 0xC8 : 0x40;
            p[3] = 0xFF;
        }
    return Texture::fromPixels(std::move(pixels), scale);
}

std::shared_ptr<DisplayObject> ImageFromTexture::imageFromTexture(std::string_view name, Kind kind) const {
    auto texture = getTexture(name);
    std::optional<Rect> grid = names_.rectOfPath(name);
    // A grid that reaches past the right or bottom edge does not fit this texture, so the image is
    // made without one.
    if (grid && (grid->right() > texture->width() || grid->bottom() > texture->height())) grid.reset();
    if (kind == Kind::Skin) return std::make_shared<ImageSkin>(texture, grid);
    if (grid) return std::make_shared<NineSliceImage>(texture, *grid);
    return std::make_shared<Image>(texture);
}

std::shared_ptr<ImageSkin> ImageFromTexture::imageSkinFromTexture(std::string_view name) const {
    // The unchecked cast holds because Kind::Skin makes imageFromTexture return an ImageSkin in
    // every case.
    return std::static_pointer_cast<ImageSkin>(imageFromTexture(name, Kind::Skin));
}

std::string ImageFromTexture::pathOf(std::string_view key) const {
    if (auto path = names_.get(key)) return *path;
    return std::string(key);
}

std::shared_ptr<DisplayObject> ImageFromTexture::imageFromKey(std::string_view key) const {
    return imageFromTexture(pathOf(key));
}

std::shared_ptr<DisplayObject> ImageFromTexture::solid(std::uint32_t color, double alpha, double width, double height) {
    auto quad = std::make_shared<Quad>(width, height, color);
    quad->setAlpha(alpha);
    return quad;
}

} // namespace mrv
