/*
 * Draws a rectangle from the local origin in one colour; changes to size or colour show at the
 * next render.
 */
#include "platform/display/Quad.hpp"

#include "platform/display/Painter.hpp"

namespace mrv {

Quad::Quad(double width, double height, std::uint32_t color)
    : w_(width)
    , h_(height)
    , color_(color) {}

void Quad::setSize(double width, double height) {
    w_ = width;
    h_ = height;
}

void Quad::render(Painter& painter) const { painter.drawQuad({0, 0, w_, h_}, color_); }

} // namespace mrv
