#pragma once
// Splits a simple polygon outline, convex or not, into convex pieces the engine can take.

#include "platform/physics/PhysicsTypes.hpp"

#include <cstddef>
#include <span>
#include <vector>

namespace mrv {

/// The most vertices one convex piece may have.
inline constexpr std::size_t maxPieceVertices = 8;
/// Pieces of less area (square pixels) are slivers, which are dropped: the engine refuses pieces without area.
inline constexpr double minPieceArea = 0.5;

/// Cuts `outline` (either winding, consecutive duplicates and collinear points allowed) into convex
/// pieces of at most `maxVertices` vertices, each wound with positive signed area in a y-down frame.
/// Ear clipping gives triangles, which are then merged greedily across shared diagonals while the
/// union stays convex. Slivers thinner than the engine can hold are dropped. Returns no piece when the
/// outline has fewer than three distinct points, a non-finite coordinate, no area or crosses itself.
std::vector<std::vector<PhysicsVec>> decomposeOutline(std::span<const PhysicsVec> outline,
                                                      std::size_t maxVertices = maxPieceVertices);

/// The cross product of two vectors: twice the signed area of the triangle they span.
inline double cross(PhysicsVec a, PhysicsVec b) { return a.x * b.y - a.y * b.x; }

/// How the path a -> b -> c turns: positive to the left (counter-clockwise in a y-up frame), 0 when straight.
inline double turn(PhysicsVec a, PhysicsVec b, PhysicsVec c) { return cross(b - a, c - b); }

/// Twice the signed area of a closed outline (positive when wound clockwise on a y-down screen).
double twiceSignedArea(std::span<const PhysicsVec> outline);

} // namespace mrv
