/*
 * Draws textures in slices, so that resizing stretches the middle while the outer parts keep their
 * proportions. Both classes measure their source slices from the texture at each render, pass the
 * lengths through split() to get target sizes, then walk source and target positions side by side.
 * The size starts as the texture's own and changes only through setSize(), and a null texture is
 * refused, so render() can dereference it unchecked.
 */
#include "platform/display/SlicedImage.hpp"

#include "platform/display/Painter.hpp"
#include "platform/display/Texture.hpp"

#include <stdexcept>

namespace mrv {

namespace {
// Splits a length into fixed start, stretched middle and fixed end. When the target is shorter
// than both fixed parts, they shrink in proportion and the middle vanishes.
struct Split {
    double a, b, c;
};
// For parts 10, 10, 10, a total of 50 gives 10, 30, 10, while a total of 10 halves the ends to 5,
// 0, 5.
Split split(double total, double start, double middle, double end) {
    const double fixed = start + end;
    if (total >= fixed) return {start, total - fixed, end};
    // Without fixed parts there is nothing to shrink, and the zero avoids a division by zero.
    const double k = fixed > 0 ? total / fixed : 0;
    (void)middle;
    return {start * k, 0, end * k};
}
} // namespace

NineSliceImage::NineSliceImage(std::shared_ptr<Texture> texture, Rect grid)
    : w_(0)
    , h_(0) {
    // This must come first: it throws on null before the size is read through texture_.
    setTexture(std::move(texture), grid);
    w_ = texture_->width();
    h_ = texture_->height();
}

void NineSliceImage::setTexture(std::shared_ptr<Texture> texture, Rect grid) {
    // Checked before any assignment, so a refused call leaves the old texture and grid in place.
    // The displayed size is not touched by a swap.
    if (!texture) throw std::invalid_argument("NineSliceImage: null texture");
    texture_ = std::move(texture);
    grid_ = grid;
}

void NineSliceImage::setSize(double width, double height) {
    w_ = width;
    h_ = height;
}

void NineSliceImage::render(Painter& painter) const {
    const Texture& t = *texture_;
    const double tw = t.width(), th = t.height();
    // The texture coordinates below divide by these sizes.
    if (tw <= 0 || th <= 0) return;
    const double cols[3] = {grid_.x, grid_.width, tw - grid_.right()};
    const double rows[3] = {grid_.y, grid_.height, th - grid_.bottom()};
    const Split sx = split(w_, cols[0], cols[1], cols[2]);
    const Split sy = split(h_, rows[0], rows[1], rows[2]);
    const double dw[3] = {sx.a, sx.b, sx.c}, dh[3] = {sy.a, sy.b, sy.c};
    double v = 0, y = 0;
    for (int r = 0; r < 3; ++r) {
        double u = 0, x = 0;
        for (int c = 0; c < 3; ++c) {
            // A slice needs some extent in both source and target. The positions below still
            // advance past one that is skipped.
            if (dw[c] > 0 && dh[r] > 0 && cols[c] > 0 && rows[r] > 0)
                painter.drawTextureRect({x, y, dw[c], dh[r]}, t, {u / tw, v / th, cols[c] / tw, rows[r] / th}, color_);
            u += cols[c];
            x += dw[c];
        }
        v += rows[r];
        y += dh[r];
    }
}

ThreeSliceImage::ThreeSliceImage(std::shared_ptr<Texture> texture, double start, double length, Direction direction)
    : texture_(std::move(texture))
    , start_(start)
    , length_(length)
    , direction_(direction) {
    if (!texture_) throw std::invalid_argument("ThreeSliceImage: null texture");
    w_ = texture_->width();
    h_ = texture_->height();
}

void ThreeSliceImage::setSize(double width, double height) {
    w_ = width;
    h_ = height;
}

void ThreeSliceImage::render(Painter& painter) const {
    const Texture& t = *texture_;
    const bool horizontal = direction_ == Direction::Horizontal;
    const double along = horizontal ? t.width() : t.height();
    const double across = horizontal ? t.height() : t.width();
    if (along <= 0 || across <= 0) return;
    const double parts[3] = {start_, length_, along - start_ - length_};
    const double target = horizontal ? w_ : h_;
    const double thickness = horizontal ? h_ : w_;
    // The fixed ends keep their aspect: they scale with the thickness.
    const double k = thickness / across;
    // A 30 by 10 texture cut 10, 10, 10 and shown at 100 by 20 has k = 2, so the ends become 20
    // each and the middle takes 60.
    const Split s = split(target, parts[0] * k, parts[1] * k, parts[2] * k);
    const double sizes[3] = {s.a, s.b, s.c};
    double src = 0, pos = 0;
    for (int i = 0; i < 3; ++i) {
        if (sizes[i] > 0 && parts[i] > 0) {
            if (horizontal)
                painter.drawTextureRect({pos, 0, sizes[i], h_}, t, {src / along, 0, parts[i] / along, 1}, color_);
            else
                painter.drawTextureRect({0, pos, w_, sizes[i]}, t, {0, src / along, 1, parts[i] / along}, color_);
        }
        src += parts[i];
        pos += sizes[i];
    }
}

} // namespace mrv
