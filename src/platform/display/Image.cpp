/*
 * Stretches a texture over a box of the image's own size and hands it to the painter as one tinted
 * quad.
 */
#include "platform/display/Image.hpp"

#include "platform/display/Painter.hpp"
#include "platform/display/Texture.hpp"

#include <stdexcept>

namespace mrv {

Image::Image(std::shared_ptr<Texture> texture) { setTexture(std::move(texture)); }

void Image::setTexture(std::shared_ptr<Texture> texture, bool keepSize) {
    if (!texture) throw std::invalid_argument("Image: null texture");
    texture_ = std::move(texture);
    if (!keepSize) {
        w_ = texture_->width();
        h_ = texture_->height();
    }
}

void Image::setSize(double width, double height) {
    w_ = width;
    h_ = height;
}

void Image::render(Painter& painter) const {
    const Texture& t = *texture_;
    // The offset and the region are scaled alike: a 100-wide texture shown 200 wide has sx 2, so
    // an offset of 10 lands at 20. A texture without width or height gives 0 instead of a division
    // by zero.
    const double sx = t.width() > 0 ? w_ / t.width() : 0, sy = t.height() > 0 ? h_ / t.height() : 0;
    const Point off = t.trimOffset();
    const Rect& r = t.regionRect();
    painter.drawQuad({off.x * sx, off.y * sy, r.width * sx, r.height * sy}, color_, &t);
}

void Image::dispose() {
    if (ownsTexture && texture_) texture_->dispose();
    DisplayObject::dispose();
}

} // namespace mrv
