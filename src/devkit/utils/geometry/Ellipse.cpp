/*
 * Works out the measures of an ellipse from its bounding box, halving width and height to get the
 * two radii.
 */
#include "devkit/utils/geometry/Ellipse.hpp"

#include <cmath>
#include <numbers>

namespace mrv::geometry {

void Ellipse::setCenter(Point value) {
    // Uses the current size, so a later change of width or height moves the centre again.
    x_ = value.x - width_ / 2;
    y_ = value.y - height_ / 2;
}

double Ellipse::perimeter() const { return std::numbers::pi * std::sqrt((width_ * width_ + height_ * height_) / 2); }

double Ellipse::area() const { return std::numbers::pi * (width_ / 2) * (height_ / 2); }

Point Ellipse::getPointOfDegree(double degree) const {
    const double a = width_ / 2;
    const double b = height_ / 2;
    // Taking off 90 puts 0 at the top: a 100 by 50 box at the origin gives (50, 0) for 0 and (100,
    // 25) for 90.
    const double t = (degree - 90) * std::numbers::pi / 180;
    return {x_ + a + std::cos(t) * a, y_ + b + std::sin(t) * b};
}

bool Ellipse::containsPoint(Point point) const {
    const double a = width_ / 2;
    const double b = height_ / 2;
    // Dividing by the radii turns the test into one against a circle of radius 1.
    const double dx = (point.x - x_ - a) / a;
    const double dy = (point.y - y_ - b) / b;
    return dx * dx + dy * dy <= 1;
}

bool Ellipse::equals(const Ellipse& other) const {
    return x_ == other.x_ && y_ == other.y_ && width_ == other.width_ && height_ == other.height_;
}

} // namespace mrv::geometry
