/*
 * Checks that outlines are cut into convex pieces, that unusable outlines are refused, and that
 * shapes built from them answer for the whole outline. The cutting test judges properties of the
 * result, not exact cuts: vertex count, convexity, winding and total area. isConvex and
 * twiceSignedArea both depend on the winding, so pieces must come out turning one way whichever
 * way the input ran. A refusal shows as an empty list from decomposeOutline and as a null shape
 * from PhysicsShape.
 */
#include "platform/physics/ConvexDecomposition.hpp"
#include "platform/physics/PhysicsShape.hpp"

#include <cmath>
#include <gtest/gtest.h>
#include <limits>
#include <vector>

namespace mrv {
namespace {

// Takes the cross product of neighbouring edges at each corner and refuses a negative turn beyond
// rounding. It therefore checks winding too: (0,0), (10,0), (10,10) gives 10 * 10 = 100, the
// reverse order -100. An empty piece passes, so callers check the size separately.
bool isConvex(const std::vector<PhysicsVec>& piece) {
    for (std::size_t i = 0; i < piece.size(); ++i) {
        const PhysicsVec a = piece[i], b = piece[(i + 1) % piece.size()], c = piece[(i + 2) % piece.size()];
        if ((b.x - a.x) * (c.y - b.y) - (b.y - a.y) * (c.x - b.x) < -1e-9) return false;
    }
    return true;
}

struct Outline {
    const char* name;
    std::vector<PhysicsVec> points;
    // A lower bound, so a different but valid way of cutting does not fail the test.
    std::size_t minPieces;
};

std::vector<PhysicsVec> star(int tips) {
    std::vector<PhysicsVec> out;
    for (int i = 0; i < tips * 2; ++i) {
        const double a = i * M_PI / tips, r = i % 2 == 0 ? 100.0 : 40.0;
        out.push_back({r * std::cos(a), r * std::sin(a)});
    }
    return out;
}

TEST(ConvexDecomposition, CutsOutlinesIntoConvexPiecesThatCoverThem) {
    const std::vector<Outline> outlines = {
        {"square, clockwise on screen", {{0, 0}, {10, 0}, {10, 10}, {0, 10}}, 1},
        {"square, the other way", {{0, 0}, {0, 10}, {10, 10}, {10, 0}}, 1},
        {"L", {{0, 0}, {20, 0}, {20, 10}, {10, 10}, {10, 30}, {0, 30}}, 2},
        {"fighter legs",
         {{-0.05, -10.75}, {-2.75, 9.05}, {-6.75, 9.05}, {-2.75, -15}, {2.75, -15}, {6.75, 9.05}, {2.75, 9.05}},
         2},
        {"twelve-sided circle",
         [] {
             // Already convex, so needing two pieces comes from the vertex limit of a piece, not
             // from a hollow corner.
             std::vector<PhysicsVec> out;
             for (int i = 0; i < 12; ++i)
                 out.push_back({50 * std::cos(i * M_PI / 6), 50 * std::sin(i * M_PI / 6)});
             return out;
         }(),
         2},
        {"star", star(7), 7},
        {"duplicates and straight points", {{0, 0}, {0, 0}, {5, 0}, {10, 0}, {10, 10}, {10, 10}, {0, 10}}, 1},
    };
    for (const Outline& o : outlines) {
        SCOPED_TRACE(o.name);
        const auto pieces = decomposeOutline(o.points);
        ASSERT_GE(pieces.size(), o.minPieces);
        double area = 0;
        for (const auto& piece : pieces) {
            EXPECT_GE(piece.size(), 3u);
            EXPECT_LE(piece.size(), maxPieceVertices);
            EXPECT_TRUE(isConvex(piece));
            EXPECT_GT(twiceSignedArea(piece), 0.0);
            area += twiceSignedArea(piece) / 2;
        }
        // A gap would make the sum too small and an overlap too large; the L must give 20 * 10 +
        // 10 * 20 = 400. The outline's own area is negative when it winds the other way, hence the
        // abs.
        EXPECT_NEAR(area, std::abs(twiceSignedArea(o.points)) / 2, 1e-6);
    }
}

TEST(ConvexDecomposition, RefusesWhatCannotBeBuilt) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // The bow tie's two halves wind in opposite ways and cancel to a signed area of 0. The sliver
    // has three distinct corners but an area of just 0.05.
    const std::vector<std::pair<const char*, std::vector<PhysicsVec>>> bad = {
        {"empty", {}},
        {"two points", {{0, 0}, {10, 0}}},
        {"a line", {{0, 0}, {5, 0}, {10, 0}}},
        {"one point thrice", {{1, 1}, {1, 1}, {1, 1}}},
        {"not a number", {{0, 0}, {10, 0}, {nan, 10}}},
        {"bow tie", {{0, 0}, {10, 10}, {10, 0}, {0, 10}}},
        {"sliver", {{0, 0}, {100, 0}, {100, 0.001}}},
    };
    for (const auto& [name, points] : bad) {
        SCOPED_TRACE(name);
        EXPECT_TRUE(decomposeOutline(points).empty());
        EXPECT_EQ(PhysicsShape::makePolygon(points), nullptr);
    }
    EXPECT_EQ(PhysicsShape::makeCircle({0, 0}, 0), nullptr);
    EXPECT_EQ(PhysicsShape::makeCircle({nan, 0}, 5), nullptr);
}

TEST(PhysicsShape, AnswersForTheWholeOutlineAndItsFirstPiece) {
    const PhysicsVec l[] = {{0, 0}, {20, 0}, {20, 10}, {10, 10}, {10, 30}, {0, 30}};
    auto shape = PhysicsShape::makePolygon(l);
    ASSERT_NE(shape, nullptr);
    EXPECT_TRUE(shape->containsPoint({5, 25}));
    // No convex piece can hold both this point and the one before: the line between them is at x
    // 11.5 when y is 12, outside the L. containsPoint thus has to look beyond one piece.
    EXPECT_TRUE(shape->containsPoint({15, 5}));
    EXPECT_FALSE(shape->containsPoint({15, 20})); // the notch
    const PhysicsRect first = shape->pieceBounds(0);
    // Which piece comes first is left open, so its bounds are only held to those of the whole L.
    EXPECT_LE(first.width, 20.0);
    EXPECT_LE(first.height, 30.0);

    auto circle = PhysicsShape::makeCircle({10, 10}, 10);
    const PhysicsRect box = circle->pieceBounds(0);
    EXPECT_DOUBLE_EQ(box.x, 0);
    EXPECT_DOUBLE_EQ(box.width, 20);
    // A circle counts as a piece with bounds but has no vertices to give.
    EXPECT_TRUE(circle->piece(0).empty());
}

} // namespace
} // namespace mrv
