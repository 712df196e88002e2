#pragma once

#include "platform/display/Geometry.hpp"

namespace mrv::geometry {

/// An ellipse given by its bounding box (top-left corner and size), as the world's area effects
/// and the interface's round layouts describe it.
class Ellipse {
public:
    Ellipse() = default;
    Ellipse(double x, double y, double width, double height)
        : x_(x)
        , y_(y)
        , width_(width)
        , height_(height) {}
    virtual ~Ellipse() = default;

    double x() const { return x_; }
    double y() const { return y_; }
    double width() const { return width_; }
    double height() const { return height_; }
    void setX(double value) { x_ = value; }
    void setY(double value) { y_ = value; }
    void setWidth(double value) { width_ = value; }
    void setHeight(double value) { height_ = value; }

    Point center() const { return {x_ + width_ / 2, y_ + height_ / 2}; }
    /// Moves the box so that its centre lies on `value`; the size stays.
    void setCenter(Point value);
    Point size() const { return {width_, height_}; }

    /// The root-mean-square approximation pi * sqrt((w^2 + h^2) / 2).
    double perimeter() const;
    double area() const;
    /// The point of the outline at `degree`, where 0 is the top and the degrees run clockwise on
    /// a screen whose y axis points down.
    Point getPointOfDegree(double degree) const;
    /// Points on the outline count as inside.
    bool containsPoint(Point point) const;

    bool equals(const Ellipse& other) const;
    Ellipse clone() const { return Ellipse(x_, y_, width_, height_); }

protected:
    double x_ = 0.0;
    double y_ = 0.0;
    double width_ = 0.0;
    double height_ = 0.0;
};

} // namespace mrv::geometry
