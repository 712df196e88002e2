#pragma once
// Points, rectangles and affine matrices of the display tree, in doubles.

#include <algorithm>
#include <cmath>

namespace mrv {

struct Point {
    double x = 0.0;
    double y = 0.0;
    friend bool operator==(const Point&, const Point&) = default;
};

struct Rect {
    double x = 0.0;
    double y = 0.0;
    double width = 0.0;
    double height = 0.0;

    double left() const { return x; }
    double top() const { return y; }
    double right() const { return x + width; }
    double bottom() const { return y + height; }
    bool isEmpty() const { return width <= 0.0 || height <= 0.0; }
    bool contains(Point p) const { return p.x >= x && p.y >= y && p.x < x + width && p.y < y + height; }
    Rect intersected(const Rect& o) const {
        const double l = std::max(x, o.x), t = std::max(y, o.y);
        const double r = std::min(right(), o.right()), b = std::min(bottom(), o.bottom());
        if (r <= l || b <= t) return {};
        return {l, t, r - l, b - t};
    }
    friend bool operator==(const Rect&, const Rect&) = default;
};

/// An affine map: x' = a*x + c*y + tx, y' = b*x + d*y + ty.
struct Matrix {
    double a = 1.0;
    double b = 0.0;
    double c = 0.0;
    double d = 1.0;
    double tx = 0.0;
    double ty = 0.0;

    Point apply(Point p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    /// The map that applies `first`, then `second`.
    static Matrix chain(const Matrix& first, const Matrix& second) {
        return {second.a * first.a + second.c * first.b,
                second.b * first.a + second.d * first.b,
                second.a * first.c + second.c * first.d,
                second.b * first.c + second.d * first.d,
                second.a * first.tx + second.c * first.ty + second.tx,
                second.b * first.tx + second.d * first.ty + second.ty};
    }
    /// The inverse; a singular matrix (a zero scale) inverts to the identity's translation-free
    /// collapse, which maps everything to the origin rather than to infinities.
    Matrix inverted() const {
        const double det = a * d - b * c;
        if (det == 0.0 || !std::isfinite(det)) return {0.0, 0.0, 0.0, 0.0, 0.0, 0.0};
        const double ia = d / det, ib = -b / det, ic = -c / det, id = a / det;
        return {ia, ib, ic, id, -(ia * tx + ic * ty), -(ib * tx + id * ty)};
    }
    static Matrix translation(double x, double y) { return {1.0, 0.0, 0.0, 1.0, x, y}; }
    static Matrix scaling(double sx, double sy) { return {sx, 0.0, 0.0, sy, 0.0, 0.0}; }
    /// The axis-aligned bounds of `r` once mapped.
    Rect mapRect(const Rect& r) const {
        const Point p[4] = {apply({r.x, r.y}), apply({r.right(), r.y}), apply({r.x, r.bottom()}),
                            apply({r.right(), r.bottom()})};
        double l = p[0].x, t = p[0].y, rr = p[0].x, bb = p[0].y;
        for (const Point& q : p) {
            l = std::min(l, q.x);
            t = std::min(t, q.y);
            rr = std::max(rr, q.x);
            bb = std::max(bb, q.y);
        }
        return {l, t, rr - l, bb - t};
    }
    friend bool operator==(const Matrix&, const Matrix&) = default;
};

} // namespace mrv
