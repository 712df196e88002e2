/*
 * Checks that polygons are cut into triangles that fill them exactly, and that hit testing follows
 * the filled shape and not its bounding box. The first test compares the outline's own area with
 * the summed area of the triangles made from it.
 */
#include "platform/display/Mesh.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace mrv {
namespace {

// The shoelace formula, with the modulo joining the last point back to the first. The absolute
// value makes the winding direction irrelevant.
double area(const std::vector<Point>& p) {
    double a = 0;
    for (std::size_t i = 0; i < p.size(); ++i)
        a += p[i].x * p[(i + 1) % p.size()].y - p[(i + 1) % p.size()].x * p[i].y;
    return std::abs(a) / 2;
}

// Each triangle counts as positive, so one that overlaps another or sticks out adds to the sum and
// does not cancel against the rest.
double filledArea(const std::vector<Point>& p, const std::vector<std::uint16_t>& idx) {
    double a = 0;
    for (std::size_t i = 0; i + 2 < idx.size(); i += 3)
        a += area({p[idx[i]], p[idx[i + 1]], p[idx[i + 2]]});
    return a;
}

// Outer and inner corners take turns: five points give ten corners, 36 degrees apart.
std::vector<Point> star(int points, double outer, double inner) {
    std::vector<Point> out;
    for (int i = 0; i < points * 2; ++i) {
        const double r = i % 2 ? inner : outer, a = std::numbers::pi * i / points;
        out.push_back({r * std::cos(a), r * std::sin(a)});
    }
    return out;
}

TEST(Mesh, ConcavePolygonsFillExactlyTheirArea) {
    struct Case {
        const char* what;
        std::vector<Point> outline;
    };
    const std::vector<Point> ell = {{0, 0}, {40, 0}, {40, 10}, {10, 10}, {10, 40}, {0, 40}};
    std::vector<Point> ellClockwise(ell.rbegin(), ell.rend());
    // The straight run has a corner with no angle, where a triangle would have no area. The comb
    // is 50 x 40 less two notches of 10 x 30, which is 1400.
    const Case cases[] = {
        {"L shape", ell},
        {"L shape, other winding", ellClockwise},
        {"star", star(5, 50, 20)},
        {"straight run on an edge", {{0, 0}, {10, 0}, {20, 0}, {20, 20}, {0, 20}}},
        {"comb",
         {{0, 0},
          {10, 0},
          {10, 30},
          {20, 30},
          {20, 0},
          {30, 0},
          {30, 30},
          {40, 30},
          {40, 0},
          {50, 0},
          {50, 40},
          {0, 40}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const auto idx = Mesh::triangulate(c.outline);
        EXPECT_NEAR(filledArea(c.outline, idx), area(c.outline), 1e-9);
    }
    // Two points enclose nothing, so no triangles come back.
    EXPECT_TRUE(Mesh::triangulate({{0, 0}, {1, 1}}).empty());
}

TEST(Mesh, PolygonsHitOnlyWhereFilled) {
    auto ell = Mesh::polygon({{0, 0}, {40, 0}, {40, 10}, {10, 10}, {10, 40}, {0, 40}}, 0xFFFFFF);
    EXPECT_EQ(ell->bounds(ell.get()), (Rect{0, 0, 40, 40}));
    EXPECT_EQ(ell->hitTest({5, 35}), ell.get());
    EXPECT_EQ(ell->hitTest({35, 5}), ell.get());
    EXPECT_EQ(ell->hitTest({30, 30}), nullptr); // the notch
    auto disc = Mesh::circle(0, 0, 10, 0xFFFFFF);
    // (6, 6) is about 8.5 from the centre and (8, 8) about 11.3, against a radius of 10.
    EXPECT_EQ(disc->hitTest({6, 6}), disc.get());
    EXPECT_EQ(disc->hitTest({8, 8}), nullptr); // inside the box, outside the circle
}

} // namespace
} // namespace mrv
