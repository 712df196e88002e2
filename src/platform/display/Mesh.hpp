#pragma once
// Triangles of one colour or texture: filled polygons, circles, strips.

#include "platform/display/DisplayObject.hpp"
#include "platform/display/Painter.hpp"

#include <cstdint>
#include <memory>
#include <vector>

namespace mrv {

class Mesh : public DisplayObject {
public:
    explicit Mesh(std::uint32_t color = 0xFFFFFF, std::shared_ptr<Texture> texture = nullptr);
    /// Replaces the geometry; indices refer to vertices, three per triangle.
    void setGeometry(std::vector<MeshVertex> vertices, std::vector<std::uint16_t> indices);
    /// A filled simple polygon, convex or not, in either winding (ear clipping). Fewer than three
    /// usable points give an empty mesh.
    static std::shared_ptr<Mesh> polygon(const std::vector<Point>& outline, std::uint32_t color);
    /// Triangle indices filling a simple polygon; empty when it has fewer than three points.
    static std::vector<std::uint16_t> triangulate(const std::vector<Point>& outline);
    /// A filled circle (or regular polygon) of `segments` sides around (cx, cy).
    static std::shared_ptr<Mesh> circle(double cx, double cy, double radius, std::uint32_t color, int segments = 48);
    std::uint32_t color() const { return color_; }
    void setColor(std::uint32_t c) { color_ = c; }
    const std::vector<MeshVertex>& vertices() const { return vertices_; }

    void render(Painter& painter) const override;
    /// Inside one of the triangles.
    bool containsPoint(Point local) const override;

protected:
    Rect localBounds() const override { return bounds_; }

private:
    std::uint32_t color_;
    std::shared_ptr<Texture> texture_;
    std::vector<MeshVertex> vertices_;
    std::vector<std::uint16_t> indices_;
    Rect bounds_;
};

} // namespace mrv
