/*
 * Holds a list of triangles, with builders for circles and polygons, a hit test, and a render that
 * hands the arrays to the painter. circle and polygon both go through setGeometry, which filters
 * the triangles and measures the bounds; containsPoint relies on both, since it indexes the
 * vertices without checking. triangulate works on the outline alone and yields indices into it, so
 * polygon can use the points as vertices in the same order.
 */
#include "platform/display/Mesh.hpp"

#include <cmath>
#include <numbers>

namespace mrv {

Mesh::Mesh(std::uint32_t color, std::shared_ptr<Texture> texture)
    : color_(color)
    , texture_(std::move(texture)) {}

void Mesh::setGeometry(std::vector<MeshVertex> vertices, std::vector<std::uint16_t> indices) {
    vertices_ = std::move(vertices);
    indices_.clear();
    // Triangles that name a missing vertex are dropped whole.
    for (std::size_t i = 0; i + 2 < indices.size(); i += 3)
        if (indices[i] < vertices_.size() && indices[i + 1] < vertices_.size() && indices[i + 2] < vertices_.size())
            indices_.insert(indices_.end(), {indices[i], indices[i + 1], indices[i + 2]});
    // The bounds take in each vertex, named by a triangle or not, and stay an empty rectangle when
    // there are none.
    bounds_ = {};
    if (vertices_.empty()) return;
    double l = vertices_[0].x, t = vertices_[0].y, r = l, b = t;
    for (const auto& v : vertices_) {
        l = std::min(l, v.x);
        t = std::min(t, v.y);
        r = std::max(r, v.x);
        b = std::max(b, v.y);
    }
    bounds_ = {l, t, r - l, b - t};
}

std::shared_ptr<Mesh> Mesh::circle(double cx, double cy, double radius, std::uint32_t color, int segments) {
    // Three sides are the fewest that enclose an area, and 1000 keeps the indices well within 16
    // bits. Vertex 0 is the centre and the modulo below closes the ring: 4 segments give (0,1,2),
    // (0,2,3), (0,3,4) and (0,4,1).
    segments = std::clamp(segments, 3, 1000);
    std::vector<MeshVertex> v;
    std::vector<std::uint16_t> idx;
    v.push_back({cx, cy, 0.5, 0.5});
    for (int i = 0; i < segments; ++i) {
        const double a = 2.0 * std::numbers::pi * i / segments;
        v.push_back(
            {cx + radius * std::cos(a), cy + radius * std::sin(a), 0.5 + 0.5 * std::cos(a), 0.5 + 0.5 * std::sin(a)});
        idx.push_back(0);
        idx.push_back(static_cast<std::uint16_t>(1 + i));
        idx.push_back(static_cast<std::uint16_t>(1 + (i + 1) % segments));
    }
    auto m = std::make_shared<Mesh>(color);
    m->setGeometry(std::move(v), std::move(idx));
    return m;
}

std::vector<std::uint16_t> Mesh::triangulate(const std::vector<Point>& outline) {
    std::vector<std::uint16_t> out;
    const std::size_t n = outline.size();
    if (n < 3 || n > 65535) return out;
    double area = 0;
    for (std::size_t i = 0; i < n; ++i) {
        const Point& a = outline[i];
        const Point& b = outline[(i + 1) % n];
        area += a.x * b.y - b.x * a.y;
    }
    // The sign of the summed area tells the winding; multiplied into cross, it makes a convex
    // corner positive whichever way the outline runs.
    const double sign = area >= 0 ? 1.0 : -1.0;
    const auto cross = [&](const Point& a, const Point& b, const Point& c) {
        return sign * ((b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x));
    };
    // A point on an edge counts as inside, so an ear that touches another remaining point is not
    // cut.
    const auto inside = [&](const Point& p, const Point& a, const Point& b, const Point& c) {
        return cross(a, b, p) >= 0 && cross(b, c, p) >= 0 && cross(c, a, p) >= 0;
    };
    std::vector<std::uint16_t> ring(n);
    for (std::size_t i = 0; i < n; ++i)
        ring[i] = static_cast<std::uint16_t>(i);
    // Cut off one ear at a time: a convex corner whose triangle holds no other remaining point.
    std::size_t guard = 0;
    // Each pass removes one corner or ends the loop. For the square (0,0), (1,0), (1,1), (0,1) the
    // first pass cuts the triangle (3,0,1), and the ring left over, 1, 2, 3, becomes the last one.
    while (ring.size() > 3 && guard < n * n) {
        ++guard;
        bool cut = false;
        for (std::size_t i = 0; i < ring.size(); ++i) {
            const std::uint16_t ia = ring[(i + ring.size() - 1) % ring.size()], ib = ring[i],
                                ic = ring[(i + 1) % ring.size()];
            const Point &a = outline[ia], &b = outline[ib], &c = outline[ic];
            const double turn = cross(a, b, c);
            if (turn < 0) continue;
            bool empty = true;
            if (turn > 0)
                for (std::uint16_t j : ring)
                    if (j != ia && j != ib && j != ic && inside(outline[j], a, b, c)) {
                        empty = false;
                        break;
                    }
            if (!empty) continue;
            if (turn > 0) out.insert(out.end(), {ia, ib, ic}); // a straight corner only goes
            ring.erase(ring.begin() + static_cast<std::ptrdiff_t>(i));
            cut = true;
            break;
        }
        if (!cut) break; // not simple: keep what was filled
    }
    // The last three corners may lie on one line and then add no triangle.
    if (ring.size() == 3 && cross(outline[ring[0]], outline[ring[1]], outline[ring[2]]) > 0)
        out.insert(out.end(), {ring[0], ring[1], ring[2]});
    return out;
}

std::shared_ptr<Mesh> Mesh::polygon(const std::vector<Point>& outline, std::uint32_t color) {
    auto m = std::make_shared<Mesh>(color);
    auto indices = triangulate(outline);
    if (indices.empty()) return m;
    double l = outline[0].x, t = outline[0].y, r = l, b = t;
    for (const Point& p : outline) {
        l = std::min(l, p.x);
        t = std::min(t, p.y);
        r = std::max(r, p.x);
        b = std::max(b, p.y);
    }
    std::vector<MeshVertex> v;
    v.reserve(outline.size());
    // Texture coordinates run from 0 to 1 across the bounding box: with x from 10 to 30, a point
    // at 15 gets u 0.25. A box without extent gives 0, not a division by zero.
    for (const Point& p : outline)
        v.push_back({p.x, p.y, r > l ? (p.x - l) / (r - l) : 0.0, b > t ? (p.y - t) / (b - t) : 0.0});
    m->setGeometry(std::move(v), std::move(indices));
    return m;
}

void Mesh::render(Painter& painter) const {
    painter.drawMesh(vertices_.data(), vertices_.size(), indices_.data(), indices_.size(), color_, texture_.get());
}

bool Mesh::containsPoint(Point p) const {
    if (p.x < bounds_.x || p.y < bounds_.y || p.x > bounds_.right() || p.y > bounds_.bottom()) return false;
    // Inside any triangle (either winding).
    for (std::size_t i = 0; i + 2 < indices_.size(); i += 3) {
        const auto& a = vertices_[indices_[i]];
        const auto& b = vertices_[indices_[i + 1]];
        const auto& c = vertices_[indices_[i + 2]];
        const double d1 = (p.x - b.x) * (a.y - b.y) - (a.x - b.x) * (p.y - b.y);
        const double d2 = (p.x - c.x) * (b.y - c.y) - (b.x - c.x) * (p.y - c.y);
        const double d3 = (p.x - a.x) * (c.y - a.y) - (c.x - a.x) * (p.y - a.y);
        // The signs tell on which side of each edge the point lies. Only a mix of both puts it
        // outside, so a point on an edge is a hit in either winding.
        const bool neg = d1 < 0 || d2 < 0 || d3<0, pos = d1> 0 || d2 > 0 || d3 > 0;
        if (!(neg && pos)) return true;
    }
    return false;
}

} // namespace mrv
