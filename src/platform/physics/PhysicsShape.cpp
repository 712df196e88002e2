#include "platform/physics/PhysicsShape.hpp"

#include "platform/physics/ConvexDecomposition.hpp"
#include "platform/physics/PhysicsBody.hpp"
#include "platform/physics/PhysicsDetail.hpp"
#include "platform/physics/PhysicsSpace.hpp"

#include <algorithm>
#include <limits>

namespace mrv {

using namespace physics_detail;

namespace {

// The convex hull of `points` (at most the engine's vertex count), counter-clockwise, collinear points left out;
// computed in doubles, where the floats' differences and products are exact.
int hullOf(const b2Vec2* points, int count, PhysicsVec* hull) {
    PhysicsVec sorted[b2_maxPolygonVertices];
    for (int i = 0; i < count; ++i)
        sorted[i] = {static_cast<double>(points[i].x), static_cast<double>(points[i].y)};
    std::sort(sorted, sorted + count,
              [](PhysicsVec a, PhysicsVec b) { return a.x < b.x || (a.x == b.x && a.y < b.y); });
    PhysicsVec chain[2 * b2_maxPolygonVertices];
    int size = 0;
    for (int i = 0; i < count; ++i) { // lower chain
        while (size >= 2 && turn(chain[size - 2], chain[size - 1], sorted[i]) <= 0)
            --size;
        chain[size++] = sorted[i];
    }
    for (int i = count - 2, lower = size + 1; i >= 0; --i) { // upper chain
        while (size >= lower && turn(chain[size - 2], chain[size - 1], sorted[i]) <= 0)
            --size;
        chain[size++] = sorted[i];
    }
    const int corners = std::max(size - 1, 0); // the last point is the first again
    std::copy(chain, chain + corners, hull);
    return corners;
}

/// Whether the engine's own walk round the hull of `points` (in floats, from the rightmost point, as it makes a
/// polygon) comes back to its start within its vertex count with a polygon: rounding can make the near corners'
/// turns look alike from a far one, and the walk then goes round again, which stops the program.
bool engineWalkCloses(const b2Vec2* points, int32 count) {
    int32 start = 0;
    for (int32 i = 1; i < count; ++i)
        if (points[i].x > points[start].x || (points[i].x == points[start].x && points[i].y < points[start].y))
            start = i;
    int32 at = start;
    for (int32 corners = 1; corners <= b2_maxPolygonVertices; ++corners) {
        int32 next = 0;
        for (int32 j = 1; j < count; ++j) {
            if (next == at) {
                next = j;
                continue;
            }
            const b2Vec2 r = points[next] - points[at], v = points[j] - points[at];
            const float c = b2Cross(r, v);
            if (c < 0.0f || (c == 0.0f && v.LengthSquared() > r.LengthSquared())) next = j;
        }
        at = next;
        if (at == start) return corners >= 3;
    }
    return false;
}

} // namespace

bool physics_detail::engineTakes(std::span<const PhysicsVec> piece) {
    if (piece.size() < 3 || piece.size() > static_cast<std::size_t>(b2_maxPolygonVertices)) return false;
    b2Vec2 kept[b2_maxPolygonVertices];
    int32 count = 0;
    constexpr float weld = 0.5f * b2_linearSlop;
    for (const PhysicsVec p : piece) {
        if (!engineHolds(p)) return false;
        const b2Vec2 v = toEngine(p);
        bool apart = true;
        for (int32 i = 0; i < count && apart; ++i)
            apart = b2DistanceSquared(v, kept[i]) >= weld * weld;
        if (apart) kept[count++] = v;
    }
    if (count < 3 || !engineWalkCloses(kept, count)) return false;
    // The engine keeps the hull of the welded points and sums its area in floats, from one of its corners: a
    // needle whose area is lost in that rounding (a point thousands of metres out beside two close ones) would
    // stop it. The hull's area must clear the slivers' bound of the outline's cutting, and the rounding the
    // engine's sums can make on a piece this wide and tall as well.
    PhysicsVec hull[b2_maxPolygonVertices];
    const int corners = hullOf(kept, count, hull);
    if (corners < 3) return false;
    double twiceArea = 0.0, minX = hull[0].x, maxX = minX, minY = hull[0].y, maxY = minY;
    for (int i = 1; i < corners; ++i) {
        minX = std::min(minX, hull[i].x);
        maxX = std::max(maxX, hull[i].x);
        minY = std::min(minY, hull[i].y);
        maxY = std::max(maxY, hull[i].y);
        if (i + 1 < corners) {
            const PhysicsVec a = hull[i] - hull[0], b = hull[i + 1] - hull[0];
            twiceArea += a.x * b.y - a.y * b.x;
        }
    }
    constexpr double minTwiceArea = 2.0 * minPieceArea / (pixelsPerMeter * pixelsPerMeter);
    const double rounding =
        4.0 * corners * corners * std::numeric_limits<float>::epsilon() * (maxX - minX) * (maxY - minY);
    return twiceArea > minTwiceArea + rounding;
}

PhysicsShape::PhysicsShape()
    : serial_(nextSerial()) {}

PhysicsShape::~PhysicsShape() {
    if (body_ != nullptr) body_->detach(*this);
    if (pendingSpace_ != nullptr) pendingSpace_->forgetShape(*this);
}

std::unique_ptr<PhysicsShape> PhysicsShape::makeCircle(PhysicsVec centre, double radius) {
    if (!engineHolds(centre) || !engineHolds(radius / pixelsPerMeter) || !(radius > 0.0)) return nullptr;
    std::unique_ptr<PhysicsShape> shape(new PhysicsShape());
    shape->circle_ = true;
    shape->centre_ = centre;
    shape->radius_ = radius;
    return shape;
}

std::unique_ptr<PhysicsShape> PhysicsShape::makePolygon(std::span<const PhysicsVec> outline) {
    std::vector<std::vector<PhysicsVec>> pieces = decomposeOutline(outline);
    std::erase_if(pieces, [](const std::vector<PhysicsVec>& piece) { return !engineTakes(piece); });
    if (pieces.empty()) return nullptr;
    std::unique_ptr<PhysicsShape> shape(new PhysicsShape());
    shape->pieces_ = std::move(pieces);
    return shape;
}

std::unique_ptr<PhysicsShape> PhysicsShape::makeBox(PhysicsRect box) {
    const PhysicsVec corners[] = {{box.x, box.y},
                                  {box.x + box.width, box.y},
                                  {box.x + box.width, box.y + box.height},
                                  {box.x, box.y + box.height}};
    return makePolygon(corners);
}

std::span<const PhysicsVec> PhysicsShape::piece(std::size_t index) const {
    if (circle_ || index >= pieces_.size()) return {};
    return pieces_[index];
}

PhysicsRect PhysicsShape::pieceBounds(std::size_t index) const {
    auto toWorld = [this](PhysicsVec p) { return body_ != nullptr ? body_->localPointToWorld(p) : p; };
    if (circle_) {
        const PhysicsVec c = toWorld(centre_);
        return {c.x - radius_, c.y - radius_, 2 * radius_, 2 * radius_};
    }
    if (index >= pieces_.size()) return {};
    double minX = std::numeric_limits<double>::infinity(), minY = minX, maxX = -minX, maxY = -minX;
    for (const PhysicsVec local : pieces_[index]) {
        const PhysicsVec p = toWorld(local);
        minX = std::min(minX, p.x);
        minY = std::min(minY, p.y);
        maxX = std::max(maxX, p.x);
        maxY = std::max(maxY, p.y);
    }
    return {minX, minY, maxX - minX, maxY - minY};
}

void PhysicsShape::setMaterial(const PhysicsMaterial& value) {
    const bool densityChanged = value.density != material_.density;
    material_ = value;
    for (b2Fixture* fixture : fixtures_) {
        fixture->SetFriction(static_cast<float>(std::max(0.0, value.friction)));
        fixture->SetRestitution(static_cast<float>(value.elasticity));
        if (densityChanged) fixture->SetDensity(static_cast<float>(std::max(0.0, value.density) * densityScale));
    }
    if (densityChanged && body_ != nullptr) body_->applyMass();
}

void PhysicsShape::setFilter(const InteractionFilter& value) {
    if (value == filter_) return;
    filter_ = value;
    for (b2Fixture* fixture : fixtures_)
        fixture->Refilter();
}

void PhysicsShape::setSensor(bool value) {
    if (value == sensor_) return;
    sensor_ = value;
    for (b2Fixture* fixture : fixtures_) {
        fixture->SetSensor(value);
        fixture->Refilter(); // the sensor pairs of the filter now decide
    }
}

void PhysicsShape::translate(PhysicsVec offset) {
    PhysicsBody* holder = body_;
    if (holder != nullptr && holder->isInSpace()) holder->destroyFixtures(*this);
    centre_ = centre_ + offset;
    for (std::vector<PhysicsVec>& piece : pieces_) {
        for (PhysicsVec& p : piece)
            p = p + offset;
    }
    if (holder != nullptr && holder->isInSpace()) holder->createFixtures(*this);
}

bool PhysicsShape::containsPoint(PhysicsVec worldPoint) const {
    const PhysicsVec p = body_ != nullptr ? body_->worldPointToLocal(worldPoint) : worldPoint;
    if (circle_) return (p - centre_).length() <= radius_;
    for (const std::vector<PhysicsVec>& piece : pieces_) {
        bool inside = true;
        for (std::size_t i = 0; i < piece.size() && inside; ++i) {
            const PhysicsVec a = piece[i], b = piece[(i + 1) % piece.size()];
            inside = (b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x) >= 0.0;
        }
        if (inside) return true;
    }
    return false;
}

} // namespace mrv
