#pragma once
// A rectangle of one colour. With alpha 0 it draws nothing but still takes touches: the usual
// invisible hit area.

#include "platform/display/DisplayObject.hpp"

#include <cstdint>

namespace mrv {

class Quad : public DisplayObject {
public:
    Quad(double width, double height, std::uint32_t color = 0xFFFFFF);
    std::uint32_t color() const { return color_; }
    void setColor(std::uint32_t c) { color_ = c; }
    /// The unscaled size.
    void setSize(double width, double height);
    double quadWidth() const { return w_; }
    double quadHeight() const { return h_; }

    void render(Painter& painter) const override;

protected:
    Rect localBounds() const override { return {0, 0, w_, h_}; }

private:
    double w_, h_;
    std::uint32_t color_;
};

} // namespace mrv
