#pragma once
// Bodies shaped like the game's and a listener that records contacts, for the physics tests.

#include "platform/physics/PhysicsBody.hpp"
#include "platform/physics/PhysicsShape.hpp"
#include "platform/physics/PhysicsSpace.hpp"

#include <functional>
#include <memory>
#include <vector>

namespace mrv::testkit {

inline constexpr InteractionFilter groundFilter = InteractionFilter::uniform(4, -8601);
inline constexpr InteractionFilter fighterBodyFilter = InteractionFilter::uniform(1, -996);
inline constexpr InteractionFilter fighterSolidFilter = InteractionFilter::uniform(1, -16356);
inline constexpr InteractionFilter blueHitAreaFilter = InteractionFilter::uniform(128, -8704);
inline constexpr InteractionFilter redProjectileFilter = InteractionFilter::uniform(512, -8060);

/// A body with the shapes it owns.
struct Thing {
    std::unique_ptr<PhysicsBody> body;
    std::vector<std::unique_ptr<PhysicsShape>> shapes;

    PhysicsShape& add(std::unique_ptr<PhysicsShape> shape, const InteractionFilter& filter,
                      const PhysicsMaterial& material = {}) {
        shape->setFilter(filter);
        shape->setMaterial(material);
        body->attach(*shape);
        shapes.push_back(std::move(shape));
        return *shapes.back();
    }
    PhysicsShape& shape(std::size_t i) const { return *shapes.at(i); }
};

/// Static ground that reports as shapes, like the level's terrain.
inline Thing makeGround(const std::vector<PhysicsRect>& boxes) {
    Thing ground{std::make_unique<PhysicsBody>(BodyType::staticBody), {}};
    ground.body->setReportsContacts(false);
    for (const PhysicsRect& box : boxes)
        ground.add(PhysicsShape::makeBox(box), groundFilter, {0.0, 100.0, 1.0});
    return ground;
}

/// The fighter: head, standing torso and foot circle as solid shapes, the standing torso's hit area,
/// frictionless, upright and never asleep. Its origin is the centre of the foot circle.
inline Thing makeFighter(PhysicsVec at) {
    Thing f{std::make_unique<PhysicsBody>(), {}};
    f.body->setPosition(at);
    f.body->setFixedRotation(true);
    f.body->setSleepingAllowed(false);
    const PhysicsMaterial move{0.0, 0.0, 1.0};
    const PhysicsVec torso[] = {{-10, -41}, {10, -41}, {9.8, -1}, {-9.8, -1}};
    f.add(PhysicsShape::makeCircle({0, -41}, 10), fighterSolidFilter, move);
    f.add(PhysicsShape::makePolygon(torso), fighterSolidFilter, move);
    f.add(PhysicsShape::makeCircle({0, 0}, 10), fighterBodyFilter, move);
    f.add(PhysicsShape::makeBox({-2.75, -37.2, 5.5, 22.45}), blueHitAreaFilter, move);
    for (auto& s : f.shapes)
        s->setReportsContacts(false);
    return f;
}

/// A projectile of radius 5 that bounces fully.
inline Thing makeRocket(PhysicsVec at, PhysicsVec velocity) {
    Thing r{std::make_unique<PhysicsBody>(), {}};
    r.body->setPosition(at);
    r.body->setVelocity(velocity);
    r.body->setBullet(true);
    r.add(PhysicsShape::makeCircle({0, 0}, 5), redProjectileFilter, {1.0, 50.0, 1.0});
    r.shape(0).setReportsContacts(false);
    return r;
}

/// Keeps copies of the contacts it is told of; an optional hook runs on each.
class RecordingListener final : public ContactListener {
public:
    std::vector<ContactEvent> events;
    std::function<void(const ContactEvent&)> hook;
    std::function<bool(const PreSolveContact&)> preSolve;

    void onContact(const ContactEvent& e) override {
        events.push_back(e);
        if (hook) hook(e);
    }
    bool onPreSolve(const PreSolveContact& c) override { return preSolve ? preSolve(c) : true; }

    int count(ContactPhase phase, const PhysicsBody* body = nullptr, const PhysicsShape* shape = nullptr) const {
        int n = 0;
        for (const ContactEvent& e : events) {
            if (e.phase == phase && (body == nullptr || e.body == body) &&
                (shape == nullptr || e.otherShape == shape)) {
                ++n;
            }
        }
        return n;
    }
};

} // namespace mrv::testkit
