#include "platform/physics/PhysicsShape.hpp"

#include "platform/physics/ConvexDecomposition.hpp"
#include "platform/physics/PhysicsBody.hpp"
#include "platform/physics/PhysicsDetail.hpp"
#include "platform/physics/PhysicsSpace.hpp"

#include <algorithm>
#include <limits>

namespace mrv {

using namespace physics_detail;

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
    if (count < 3) return false;
    // The slivers' bound of the outline's cutting, measured as the engine will.
    constexpr float minArea = static_cast<float>(minPieceArea / (pixelsPerMeter * pixelsPerMeter));
    float twiceArea = 0.0f;
    for (int32 i = 1; i + 1 < count; ++i)
        twiceArea += b2Cross(kept[i] - kept[0], kept[i + 1] - kept[0]);
    return std::abs(twiceArea) > 2.0f * minArea;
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
