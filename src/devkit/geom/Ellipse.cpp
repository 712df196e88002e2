/*
 * Finds an outline point by scaling the angle's cosine and sine with the half-axes and shifting by
 * the centre.
 */
#include "devkit/geom/Ellipse.hpp"

#include <cmath>

namespace mrv::geom {

Point& Ellipse::getPointOfRads(double radians, Point* output) {
    Point& target = output ? *output : point;
    const double a = width_ / 2;
    const double b = height_ / 2;
    // With x = y = 0, width 10 and height 4, zero radians gives (10, 2).
    target.x = x_ + a + std::cos(radians) * a;
    target.y = y_ + b + std::sin(radians) * b;
    return target;
}

} // namespace mrv::geom
