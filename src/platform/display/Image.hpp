#pragma once
// Shows a texture at its size in points, tinted by a colour (white leaves it as it is).

#include "platform/display/DisplayObject.hpp"

#include <cstdint>
#include <memory>

namespace mrv {

class Texture;

class Image : public DisplayObject {
public:
    explicit Image(std::shared_ptr<Texture> texture);
    const std::shared_ptr<Texture>& texture() const { return texture_; }
    /// Takes the new texture's size unless `keepSize`.
    void setTexture(std::shared_ptr<Texture> texture, bool keepSize = false);
    std::uint32_t color() const { return color_; }
    void setColor(std::uint32_t c) { color_ = c; }
    /// The unscaled size the texture is stretched to.
    void setSize(double width, double height);
    double imageWidth() const { return w_; }
    double imageHeight() const { return h_; }

    void render(Painter& painter) const override;
    /// Disposes the texture too when `ownsTexture` was set.
    void dispose() override;
    bool ownsTexture = false;

protected:
    Rect localBounds() const override { return {0, 0, w_, h_}; }

private:
    std::shared_ptr<Texture> texture_;
    double w_ = 0, h_ = 0;
    std::uint32_t color_ = 0xFFFFFF;
};

} // namespace mrv
