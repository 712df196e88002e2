/*
 * Checks ellipses given by the corner and size of their bounding box: points on the outline,
 * containment, and measures. geometry::Ellipse returns points by value, while geom::Ellipse can
 * also write them into its own scratch point or one the caller supplies.
 */
#include "devkit/geom/Ellipse.hpp"

#include <cmath>
#include <gtest/gtest.h>
#include <numbers>

namespace mrv {
namespace {

void expectNear(Point actual, Point expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-9);
    EXPECT_NEAR(actual.y, expected.y, 1e-9);
}

TEST(Ellipse, OutlinePointsByDegreeAndRadians) {
    const geometry::Ellipse base(0, 0, 100, 50);
    expectNear(base.getPointOfDegree(0), {50, 0});    // the top
    expectNear(base.getPointOfDegree(90), {100, 25}); // clockwise with y down
    expectNear(base.getPointOfDegree(180), {50, 50});

    geom::Ellipse ellipse(0, 0, 100, 50);
    // Zero radians is the rightmost point, whereas zero degrees above is the top. Without an
    // output argument the result is the ellipse's own point, which the next such call may
    // overwrite; passing an output leaves it untouched.
    Point& scratch = ellipse.getPointOfRads(0);
    EXPECT_EQ(&scratch, &ellipse.point);
    expectNear(scratch, {100, 25});
    Point output;
    EXPECT_EQ(&ellipse.getPointOfRads(std::numbers::pi / 2, &output), &output);
    expectNear(output, {50, 50});
    expectNear(ellipse.point, {100, 25});
}

TEST(Ellipse, ContainsCentreAndOutlineButNotCorners) {
    const geometry::Ellipse ellipse(10, 20, 100, 50);
    EXPECT_TRUE(ellipse.containsPoint(ellipse.center()));
    // The box runs from (10, 20) to (110, 70), so this is the rightmost outline point, which
    // counts as inside; 0.001 further right does not.
    EXPECT_TRUE(ellipse.containsPoint({110, 45}));
    EXPECT_TRUE(ellipse.containsPoint({60, 20}));
    EXPECT_FALSE(ellipse.containsPoint({10, 20}));
    EXPECT_FALSE(ellipse.containsPoint({110, 70}));
    EXPECT_FALSE(ellipse.containsPoint({110.001, 45}));
}

TEST(Ellipse, CentreSizeAndMeasures) {
    geom::Ellipse ellipse(0, 0, 100, 50);
    // Moving the centre keeps the size: the corner becomes minus half of 100 and of 50.
    ellipse.setCenterXY(0, 0);
    EXPECT_EQ(ellipse.x(), -50);
    EXPECT_EQ(ellipse.y(), -25);
    EXPECT_EQ(ellipse.size(), (Point{100, 50}));
    EXPECT_EQ(ellipse.centerX(), 0);
    EXPECT_EQ(ellipse.centerY(), 0);
    EXPECT_NEAR(ellipse.area(), std::numbers::pi * 50 * 25, 1e-9);
    // An approximation from the full width and height, about 248.4 here.
    EXPECT_NEAR(ellipse.perimeter(), std::numbers::pi * std::sqrt((100.0 * 100 + 50 * 50) / 2), 1e-9);

    const geometry::Ellipse copy = ellipse.clone();
    EXPECT_TRUE(copy.equals(ellipse));
    ellipse.setHeight(51);
    EXPECT_FALSE(copy.equals(ellipse));
}

} // namespace
} // namespace mrv
