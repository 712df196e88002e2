/*
 * Turns a list of physics shapes into one filled mesh of a single colour. Polygons and circles are
 * appended to the same vertex and index buffers, each shape shifting its indices past the vertices
 * already there, and the finished buffers move into one mesh inside a new container.
 */
#include "game/views/mediators/debug/PhysDebugUtils.hpp"

#include "game/models/world/shape/ShapeModel.hpp"
#include "platform/display/DisplayObjectContainer.hpp"
#include "platform/display/Mesh.hpp"

#include <cmath>
#include <numbers>

namespace mrv {

namespace {

constexpr int circleSegments = 32;

void appendPolygon(const ShapeModel& shape, std::vector<MeshVertex>& vertices, std::vector<std::uint16_t>& indices) {
    // The turn comes before the move: at 90 degrees and position (10, 0), the vertex (1, 0) lands
    // on (10, 1).
    const double c = std::cos(shape.angle()), s = std::sin(shape.angle());
    std::vector<Point> outline;
    for (const auto& vertex : shape.vertexObjectListImmutable()) {
        if (!vertex) continue;
        const double x = vertex->x(), y = vertex->y();
        outline.push_back({x * c - y * s + shape.x(), x * s + y * c + shape.y()});
    }
    const std::vector<std::uint16_t> triangles = Mesh::triangulate(outline);
    // Left before any vertex is added, so an outline without triangles leaves nothing in the
    // buffers.
    if (triangles.empty()) return;
    // The triangles count from 0 within this outline; with 8 vertices already stored, its index 2
    // becomes 10.
    const auto base = static_cast<std::uint16_t>(vertices.size());
    for (const Point& p : outline)
        vertices.push_back({p.x, p.y, 0, 0});
    for (std::uint16_t index : triangles)
        indices.push_back(static_cast<std::uint16_t>(base + index));
}

void appendCircle(const ShapeModel& shape, std::vector<MeshVertex>& vertices, std::vector<std::uint16_t>& indices) {
    const double r = shape.radius();
    // Written as a negation so that a radius that is not a number is refused along with zero and
    // negative ones.
    if (!(r > 0)) return;
    const double cx = shape.x() + r, cy = shape.y() + r;
    const auto centre = static_cast<std::uint16_t>(vertices.size());
    vertices.push_back({cx, cy, 0, 0});
    for (int i = 0; i < circleSegments; ++i) {
        const double a = 2 * std::numbers::pi * i / circleSegments;
        vertices.push_back({cx + r * std::cos(a), cy + r * std::sin(a), 0, 0});
    }
    for (int i = 0; i < circleSegments; ++i) {
        indices.push_back(centre);
        indices.push_back(static_cast<std::uint16_t>(centre + 1 + i));
        // The modulo closes the fan: for i = 31 the last triangle joins rim vertex centre + 32
        // back to centre + 1.
        indices.push_back(static_cast<std::uint16_t>(centre + 1 + (i + 1) % circleSegments));
    }
}

} // namespace

std::shared_ptr<DisplayObjectContainer>
PhysDebugUtils::getSkin(const std::vector<std::shared_ptr<const ShapeModel>>& shapes, std::uint32_t color) {
    auto container = std::make_shared<DisplayObjectContainer>();
    std::vector<MeshVertex> vertices;
    std::vector<std::uint16_t> indices;
    for (const auto& shape : shapes) {
        if (!shape) continue;
        // A polygon's radius is not a number.
        if (std::isnan(shape->radius()))
            appendPolygon(*shape, vertices, indices);
        else
            appendCircle(*shape, vertices, indices);
    }
    auto canvas = std::make_shared<Mesh>(color);
    canvas->setGeometry(std::move(vertices), std::move(indices));
    container->addChild(std::move(canvas));
    return container;
}

} // namespace mrv
