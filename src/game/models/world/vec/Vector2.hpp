#pragma once
// The mutable 2D vector in which world queries and contact records hand out positions, normals and
// directions. Its owner overwrites it on every use, so a receiver copies what it keeps.

#include "core/common/Disposable.hpp"

#include <string>

namespace mrv {

class Vector2 : public AbstractDisposable {
public:
    explicit Vector2(double x = 0.0, double y = 0.0)
        : x_(x)
        , y_(y) {}

    double x() const { return x_; }
    double y() const { return y_; }
    /// atan2(y, x), radians.
    double angle() const;

    Vector2& setX(double value);
    Vector2& setY(double value);
    /// Turns the vector to the angle, keeping its length; zero stays zero and NaN stays NaN.
    Vector2& setAngle(double value);
    /// Scales to length 1; a zero vector stays zero and NaN stays NaN.
    Vector2& normalise();
    Vector2& muleq(double scalar);
    std::string toString() const;

private:
    double x_;
    double y_;
};

using IVector2 = Vector2;
using IVector2Immutable = const Vector2;

} // namespace mrv
