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

void Mesh::render(Painter& painter) const {
    painter.drawMesh(vertices_.data(), vertices_.size(), indices_.data(), indices_.size(), color_, texture_.get());
}

DisplayObject* Mesh::hitTest(Point p) {
    if (!DisplayObject::hitTest(p)) return nullptr;
    // Inside any triangle (either winding).
    for (std::size_t i = 0; i + 2 < indices_.size(); i += 3) {
        const auto& a = vertices_[indices_[i]];
        const auto& b = vertices_[indices_[i + 1]];
        const auto& c = vertices_[indices_[i + 2]];
        const double d1 = (p.x - b.x) * (a.y - b.y) - (a.x - b.x) * (p.y - b.y);
        const double d2 = (p.x - c.x) * (b.y - c.y) - (b.x - c.x) * (p.y - c.y);
        const double d3 = (p.x - a.x) * (c.y - a.y) - (c.x - a.x) * (p.y - a.y);
        const bool neg = d1 < 0 || d2 < 0 || d3<0, pos = d1> 0 || d2 > 0 || d3 > 0;
        if (!(neg && pos)) return this;
    }
    return nullptr;
}

} // namespace mrv
