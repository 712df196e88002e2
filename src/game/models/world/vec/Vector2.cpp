#include "game/models/world/vec/Vector2.hpp"

#include <cmath>
#include <fmt/format.h>

namespace mrv {

double Vector2::angle() const { return std::atan2(y_, x_); }

Vector2& Vector2::setX(double value) {
    x_ = value;
    return *this;
}

Vector2& Vector2::setY(double value) {
    y_ = value;
    return *this;
}

Vector2& Vector2::setAngle(double value) {
    const double length = std::hypot(x_, y_);
    x_ = length * std::cos(value);
    y_ = length * std::sin(value);
    return *this;
}

Vector2& Vector2::normalise() {
    const double length = std::hypot(x_, y_);
    // A zero vector has no direction to keep; it stays zero rather than turning into NaN.
    if (length > 0.0) {
        x_ /= length;
        y_ /= length;
    }
    return *this;
}

Vector2& Vector2::muleq(double scalar) {
    x_ *= scalar;
    y_ *= scalar;
    return *this;
}

std::string Vector2::toString() const { return fmt::format("x = {}, y = {}, angle = {}", x_, y_, angle()); }

} // namespace mrv
