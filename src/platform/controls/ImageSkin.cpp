/*
 * Holds the skin's own texture and grid plus a map of textures for single states, and puts the one
 * for the current state on the nine-slice image.
 */
#include "platform/controls/ImageSkin.hpp"

#include "platform/display/Texture.hpp"

namespace mrv {

namespace {
Rect whole(const Texture& texture) { return {0, 0, texture.width(), texture.height()}; }
} // namespace

// The base copies the pointer before it is moved, and normalGrid_ reads normal_, declared ahead of
// it, since the parameter is empty by then.
ImageSkin::ImageSkin(std::shared_ptr<Texture> texture, std::optional<Rect> grid)
    : NineSliceImage(texture, grid ? *grid : whole(*texture))
    , normal_(std::move(texture))
    , normalGrid_(grid ? *grid : whole(*normal_)) {}

void ImageSkin::setTextureForState(ButtonState state, std::shared_ptr<Texture> texture) {
    if (texture)
        textures_[state] = std::move(texture);
    else
        textures_.erase(state);
    showState(state_);
}

void ImageSkin::showState(ButtonState state) {
    state_ = state;
    auto it = textures_.find(state);
    if (it == textures_.end())
        setTexture(normal_, normalGrid_);
    else
        setTexture(it->second, whole(*it->second));
}

} // namespace mrv
