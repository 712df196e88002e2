/*
 * Turns a polygon outline into convex pieces by index: the outline is cleaned, wound one way and
 * checked, then cut into triangles that are merged again where the union stays convex. Pieces hold
 * indices into the one cleaned point list, so neighbours can be matched by exact corner equality,
 * and coordinates are copied out only at the end. The steps depend on their order, because ear
 * clipping reads a positive turn as a convex corner and needs an outline that does not cross
 * itself. An outline that fails a check gives an empty result.
 */
#include "platform/physics/ConvexDecomposition.hpp"

#include <algorithm>
#include <cmath>

namespace mrv {

namespace {

// Points closer than this are one point: the engine welds points within a quarter pixel.
constexpr double weldDistance = 0.5;

// Compares the turn with the lengths of both edges, so the limit is on the sine of the angle and
// does not depend on scale. A path that doubles straight back also has turn 0 and counts as
// straight.
bool almostStraight(PhysicsVec a, PhysicsVec b, PhysicsVec c) {
    const double t = turn(a, b, c);
    return std::abs(t) <= 1e-9 * (b - a).length() * (c - b).length();
}

std::vector<PhysicsVec> cleaned(std::span<const PhysicsVec> outline) {
    std::vector<PhysicsVec> points;
    points.reserve(outline.size());
    for (const PhysicsVec p : outline) {
        if (!points.empty() && (p - points.back()).length() < weldDistance) continue;
        points.push_back(p);
    }
    // The outline is closed, so a last point that repeats the first one is a duplicate too.
    while (points.size() > 1 && (points.front() - points.back()).length() < weldDistance)
        points.pop_back();
    // Removing one corner can make its neighbours straight, and the corner that slides into the
    // freed index is skipped in this pass, so passes repeat until one removes nothing.
    bool removed = true;
    while (removed && points.size() >= 3) {
        removed = false;
        for (std::size_t i = 0; i < points.size() && points.size() >= 3; ++i) {
            const std::size_t n = points.size();
            if (almostStraight(points[(i + n - 1) % n], points[i], points[(i + 1) % n])) {
                points.erase(points.begin() + static_cast<std::ptrdiff_t>(i));
                removed = true;
            }
        }
    }
    return points;
}

// Touching counts as crossing: a zero cross product puts an end on the other segment's line, and
// the box test then tells whether it lies within that segment.
bool segmentsCross(PhysicsVec a, PhysicsVec b, PhysicsVec c, PhysicsVec d) {
    const double d1 = cross(d - c, a - c);
    const double d2 = cross(d - c, b - c);
    const double d3 = cross(b - a, c - a);
    const double d4 = cross(b - a, d - a);
    if (((d1 > 0 && d2 < 0) || (d1 < 0 && d2 > 0)) && ((d3 > 0 && d4 < 0) || (d3 < 0 && d4 > 0))) return true;
    auto onSegment = [](PhysicsVec p, PhysicsVec q, PhysicsVec r) {
        return std::min(p.x, q.x) <= r.x && r.x <= std::max(p.x, q.x) && std::min(p.y, q.y) <= r.y &&
               r.y <= std::max(p.y, q.y);
    };
    return (d1 == 0 && onSegment(c, d, a)) || (d2 == 0 && onSegment(c, d, b)) || (d3 == 0 && onSegment(a, b, c)) ||
           (d4 == 0 && onSegment(a, b, d));
}

bool isSimple(const std::vector<PhysicsVec>& p) {
    const std::size_t n = p.size();
    for (std::size_t i = 0; i < n; ++i) {
        for (std::size_t j = i + 1; j < n; ++j) {
            if (j == i + 1 || (i == 0 && j == n - 1)) continue; // neighbours share a corner
            if (segmentsCross(p[i], p[(i + 1) % n], p[j], p[(j + 1) % n])) return false;
        }
    }
    return true;
}

bool insideOrOnTriangle(PhysicsVec p, PhysicsVec a, PhysicsVec b, PhysicsVec c) {
    return cross(b - a, p - a) >= 0 && cross(c - b, p - b) >= 0 && cross(a - c, p - c) >= 0;
}

using Piece = std::vector<std::size_t>;

// Expects positive winding and at least three points. Each round cuts off one ear, so n points
// give n - 2 triangles. For the square (0,0), (10,0), (10,10), (0,10) corner 0 is clipped first as
// {3, 0, 1}, and {1, 2, 3} is left.
std::vector<Piece> earClip(const std::vector<PhysicsVec>& p) {
    std::vector<std::size_t> ring(p.size());
    for (std::size_t i = 0; i < ring.size(); ++i)
        ring[i] = i;
    std::vector<Piece> triangles;
    while (ring.size() > 3) {
        const std::size_t n = ring.size();
        bool clipped = false;
        for (std::size_t i = 0; i < n; ++i) {
            const std::size_t a = ring[(i + n - 1) % n], b = ring[i], c = ring[(i + 1) % n];
            if (turn(p[a], p[b], p[c]) <= 0) continue; // reflex or straight: not an ear
            bool empty = true;
            for (const std::size_t k : ring) {
                if (k == a || k == b || k == c) continue;
                // A point on the triangle's border blocks the ear as well, so a cut does not run
                // through another corner.
                if (insideOrOnTriangle(p[k], p[a], p[b], p[c])) {
                    empty = false;
                    break;
                }
            }
            if (!empty) continue;
            triangles.push_back({a, b, c});
            ring.erase(ring.begin() + static_cast<std::ptrdiff_t>(i));
            clipped = true;
            break;
        }
        // Without an ear the ring would never shrink; the empty result makes the caller give up
        // the whole outline.
        if (!clipped) return {};
    }
    triangles.push_back({ring[0], ring[1], ring[2]});
    return triangles;
}

// Corners that are straight within rounding may turn slightly negative and still pass.
bool convex(const std::vector<PhysicsVec>& p, const Piece& piece) {
    const std::size_t n = piece.size();
    for (std::size_t i = 0; i < n; ++i) {
        const PhysicsVec a = p[piece[(i + n - 1) % n]], b = p[piece[i]], c = p[piece[(i + 1) % n]];
        if (turn(a, b, c) < 0 && !almostStraight(a, b, c)) return false;
    }
    return true;
}

// Drops the corners of a convex piece that lie on a straight edge.
Piece withoutStraightCorners(const std::vector<PhysicsVec>& p, Piece piece) {
    // The index stays put after an erase, because the next corner has moved into its place.
    for (std::size_t i = 0; i < piece.size() && piece.size() > 3;) {
        const std::size_t n = piece.size();
        if (almostStraight(p[piece[(i + n - 1) % n]], p[piece[i]], p[piece[(i + 1) % n]])) {
            piece.erase(piece.begin() + static_cast<std::ptrdiff_t>(i));
        } else {
            ++i;
        }
    }
    return piece;
}

// Joins `a` and `b` across their shared edge when they have one; the result is not yet checked.
bool joined(const Piece& a, const Piece& b, Piece& out) {
    // Both pieces are wound the same way, so a shared edge runs u to v in one and v to u in the
    // other. {3, 0, 1} and {1, 2, 3} share 1-3 and give {3, 0, 1, 2}.
    for (std::size_t i = 0; i < a.size(); ++i) {
        const std::size_t u = a[i], v = a[(i + 1) % a.size()];
        for (std::size_t j = 0; j < b.size(); ++j) {
            if (b[j] != v || b[(j + 1) % b.size()] != u) continue;
            out.clear();
            // a from v round to u, then b from u round to v without its ends.
            for (std::size_t k = 0; k < a.size(); ++k)
                out.push_back(a[(i + 1 + k) % a.size()]);
            for (std::size_t k = 2; k < b.size(); ++k)
                out.push_back(b[(j + k) % b.size()]);
            return true;
        }
    }
    return false;
}

double pieceArea(const std::vector<PhysicsVec>& p, const Piece& piece) {
    double twice = 0;
    for (std::size_t i = 0; i < piece.size(); ++i)
        twice += cross(p[piece[i]], p[piece[(i + 1) % piece.size()]]);
    return twice / 2;
}

} // namespace

double twiceSignedArea(std::span<const PhysicsVec> outline) {
    double twice = 0;
    for (std::size_t i = 0; i < outline.size(); ++i)
        twice += cross(outline[i], outline[(i + 1) % outline.size()]);
    return twice;
}

std::vector<std::vector<PhysicsVec>> decomposeOutline(std::span<const PhysicsVec> outline, std::size_t maxVertices) {
    for (const PhysicsVec p : outline) {
        // Comparisons with NaN are false, so the later checks would let such a point through.
        if (!p.isFinite()) return {};
    }
    std::vector<PhysicsVec> points = cleaned(outline);
    if (points.size() < 3 || maxVertices < 3) return {};
    const double twice = twiceSignedArea(points);
    if (std::abs(twice) / 2 < minPieceArea) return {};
    // From here on a positive turn means a convex corner.
    if (twice < 0) std::reverse(points.begin(), points.end());
    if (!isSimple(points)) return {};

    std::vector<Piece> pieces = earClip(points);
    if (pieces.empty()) return {};

    Piece merged;
    // A merge changes the piece at i and shifts those after j, so the search starts over after
    // each one and ends when no pair can be joined.
    for (bool changed = true; changed;) {
        changed = false;
        for (std::size_t i = 0; i < pieces.size() && !changed; ++i) {
            for (std::size_t j = i + 1; j < pieces.size() && !changed; ++j) {
                if (!joined(pieces[i], pieces[j], merged) || !convex(points, merged)) continue;
                // Straight corners go before the count, so they do not use up the vertex limit.
                Piece slim = withoutStraightCorners(points, merged);
                if (slim.size() > maxVertices) continue;
                pieces[i] = std::move(slim);
                pieces.erase(pieces.begin() + static_cast<std::ptrdiff_t>(j));
                changed = true;
            }
        }
    }

    std::vector<std::vector<PhysicsVec>> result;
    for (const Piece& piece : pieces) {
        // Slivers are dropped only after merging, so a thin triangle can still become part of a
        // larger piece.
        if (pieceArea(points, piece) < minPieceArea) continue;
        std::vector<PhysicsVec>& out = result.emplace_back();
        for (const std::size_t k : piece)
            out.push_back(points[k]);
    }
    return result;
}

} // namespace mrv
