#include "platform/display/Texture.hpp"

#include "platform/data/Numbers.hpp"
#include "platform/display/ImageCodec.hpp"
#include "platform/runtime/Log.hpp"

#include <cmath>
#include <stdexcept>

namespace mrv {

TextureBase::TextureBase(int pixelWidth, int pixelHeight, double scale, bool renderTarget)
    : pixelWidth_(pixelWidth)
    , pixelHeight_(pixelHeight)
    , scale_(scale > 0 ? scale : 1.0)
    , renderTarget_(renderTarget) {}

const PixelImage* TextureBase::pixels() const {
    if (!pixels_ && encoded_) {
        std::string error;
        auto decoded = decodeImage(*encoded_, &error);
        encoded_.reset();
        if (decoded && decoded->width == pixelWidth_ && decoded->height == pixelHeight_)
            pixels_ = std::make_shared<const PixelImage>(std::move(*decoded));
        else
            log("Texture", "a picture kept encoded no longer decodes: {}", error.empty() ? "its size changed" : error);
    }
    return pixels_.get();
}

void TextureBase::setPixels(std::shared_ptr<const PixelImage> p) {
    pixels_ = std::move(p);
    encoded_.reset();
    markChanged();
}

void TextureBase::setEncoded(std::shared_ptr<const std::vector<std::uint8_t>> bytes) {
    pixels_.reset();
    encoded_ = std::move(bytes);
    markChanged();
}

void TextureBase::dispose() {
    pixels_.reset();
    encoded_.reset();
    gpu.reset();
    disposed_ = true;
}

std::shared_ptr<Texture> Texture::fromPixels(PixelImage pixels, double scale) {
    if (pixels.empty()) throw std::invalid_argument("Texture::fromPixels: empty image");
    if (!(scale > 0)) scale = 1.0;
    auto base = std::make_shared<TextureBase>(pixels.width, pixels.height, scale, false);
    const Rect r{0, 0, pixels.width / scale, pixels.height / scale};
    base->setPixels(std::make_shared<const PixelImage>(std::move(pixels)));
    return std::shared_ptr<Texture>(new Texture(std::move(base), r, std::nullopt));
}

std::shared_ptr<Texture> Texture::fromEncoded(std::shared_ptr<const std::vector<std::uint8_t>> bytes, int pixelWidth,
                                              int pixelHeight, double scale) {
    if (!bytes || pixelWidth <= 0 || pixelHeight <= 0) throw std::invalid_argument("Texture::fromEncoded: empty image");
    if (!(scale > 0)) scale = 1.0;
    auto base = std::make_shared<TextureBase>(pixelWidth, pixelHeight, scale, false);
    const Rect r{0, 0, pixelWidth / scale, pixelHeight / scale};
    base->setEncoded(std::move(bytes));
    return std::shared_ptr<Texture>(new Texture(std::move(base), r, std::nullopt));
}

std::shared_ptr<Texture> Texture::blank(double width, double height, double scale, bool renderTarget) {
    if (!(scale > 0)) scale = 1.0;
    const int pw = std::max(1, toInt32(std::ceil(width * scale - 1e-9)));
    const int ph = std::max(1, toInt32(std::ceil(height * scale - 1e-9)));
    auto base = std::make_shared<TextureBase>(pw, ph, scale, renderTarget);
    return std::shared_ptr<Texture>(new Texture(std::move(base), Rect{0, 0, pw / scale, ph / scale}, std::nullopt));
}

std::shared_ptr<Texture> Texture::region(const std::shared_ptr<Texture>& parent, Rect region,
                                         std::optional<Rect> frame) {
    if (!parent) throw std::invalid_argument("Texture::region: no parent");
    const Rect r{parent->region_.x + region.x, parent->region_.y + region.y, region.width, region.height};
    return std::shared_ptr<Texture>(new Texture(parent->base_, r, frame));
}

Rect Texture::uv() const {
    const double pw = base_->pixelWidth() / base_->scale(), ph = base_->pixelHeight() / base_->scale();
    return {region_.x / pw, region_.y / ph, region_.width / pw, region_.height / ph};
}

} // namespace mrv
