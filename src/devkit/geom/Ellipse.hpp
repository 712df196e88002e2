#pragma once

#include "devkit/utils/geometry/Ellipse.hpp"

namespace mrv::geom {

/// The bounding-box ellipse with centre access and an outline point by radians, written into a
/// reused point so that per-frame callers allocate nothing.
class Ellipse : public geometry::Ellipse {
public:
    using geometry::Ellipse::Ellipse;

    void setCenterXY(double x, double y) { setCenter({x, y}); }
    double centerX() const { return x_ + width_ / 2; }
    double centerY() const { return y_ + height_ / 2; }

    /// The point of the outline at `radians` (0 is the right-hand end of the horizontal axis),
    /// written into `output`, or into `point` when none is given; the written point is returned.
    Point& getPointOfRads(double radians, Point* output = nullptr);

    /// The scratch point of getPointOfRads.
    Point point;
};

} // namespace mrv::geom
