/*
 * Builds the whole scene in the constructor and runs it until it has settled; after that the
 * caller drives it with step(). Each step sets the fighters' velocities and then advances the
 * space, which calls back into this object as its contact listener. The space is given references,
 * while the vectors below own the bodies, shapes and joints.
 */
#pragma once
// A busy round's physics: six fighters walking to and fro, six ragdolls and twenty crates on tiled
// ground, with a listener that reads every contact. Shared by the physics step's benchmark and its
// allocation test.

#include "platform/physics/PhysicsBody.hpp"
#include "platform/physics/PhysicsJoint.hpp"
#include "platform/physics/PhysicsShape.hpp"
#include "platform/physics/PhysicsSpace.hpp"

#include <algorithm>
#include <cstdint>
#include <memory>
#include <vector>

namespace mrv::test {

constexpr InteractionFilter groundFilter = InteractionFilter::uniform(4, -8601);
constexpr InteractionFilter solidFilter = InteractionFilter::uniform(1, -16356);
constexpr InteractionFilter footFilter = InteractionFilter::uniform(1, -996);
constexpr InteractionFilter hitAreaFilter = InteractionFilter::uniform(128, -8704);
constexpr InteractionFilter ragdollFilter = InteractionFilter::uniform(32768, 6212);
constexpr InteractionFilter crateFilter = InteractionFilter::uniform(16384, -8602);

class PhysicsBusyRound final : public ContactListener {
public:
    // Steps are 1/40 s, so the default 240 simulate 6 seconds. With 0 the scene is left as placed,
    // with ragdolls and crates still in the air.
    explicit PhysicsBusyRound(int settleSteps = 240) {
        ground_ = body(BodyType::staticBody, {0, 0});
        ground_->setReportsContacts(false);
        // Thirty tiles 100 wide cover x from -200 to 2800 with their tops at y 0; up is negative.
        // The two boxes after them are walls that close the ends.
        for (int i = 0; i < 30; ++i)
            shape(*ground_, PhysicsShape::makeBox({i * 100.0 - 200, 0, 100, 60}), groundFilter);
        shape(*ground_, PhysicsShape::makeBox({-250, -600, 50, 600}), groundFilter);
        shape(*ground_, PhysicsShape::makeBox({2800, -600, 50, 600}), groundFilter);
        space.add(*ground_);

        for (int i = 0; i < 6; ++i) {
            // Fighters start at x 100, 400 and so on to 1600. The foot circle has radius 10, so a
            // body at -10.5 starts half a unit above the ground.
            PhysicsBody& f = *body(BodyType::dynamicBody, {i * 300.0 + 100, -10.5});
            f.setFixedRotation(true);
            // Keeps the fighters in the simulation at every step, so the load does not fall when
            // one is still.
            f.setSleepingAllowed(false);
            f.setPreSolveWithShapes(true);
            const PhysicsVec torso[] = {{-10, -41}, {10, -41}, {9.8, -1}, {-9.8, -1}};
            const PhysicsVec legs[] = {{-0.05, -10.75}, {-2.75, 9.05}, {-6.75, 9.05}, {-2.75, -15},
                                       {2.75, -15},     {6.75, 9.05},  {2.75, 9.05}};
            shape(f, PhysicsShape::makeCircle({0, -41}, 10), solidFilter).setReportsContacts(false);
            shape(f, PhysicsShape::makePolygon(torso), solidFilter).setReportsContacts(false);
            shape(f, PhysicsShape::makeCircle({0, 0}, 10), footFilter).setReportsContacts(false);
            shape(f, PhysicsShape::makeCircle({-0.2, -43.2}, 7.4), hitAreaFilter).setReportsContacts(false);
            shape(f, PhysicsShape::makeBox({-2.75, -37.2, 5.5, 22.45}), hitAreaFilter).setReportsContacts(false);
            shape(f, PhysicsShape::makePolygon(legs), hitAreaFilter).setReportsContacts(false);
            // Runs after all six shapes are attached, so that each gets the same material.
            for (PhysicsShape* s : f.shapes())
                s->setMaterial({0, 0, 1});
            space.add(f);
            fighters_.push_back(&f);
        }
        for (int i = 0; i < 6; ++i)
            ragdoll({i * 300.0 + 250, -120});
        for (int i = 0; i < 20; ++i) {
            // Crates are 24 wide and 120 apart, so none overlap at the start; i % 3 staggers them
            // at y -300, -325 and -350.
            PhysicsBody& crate = *body(BodyType::dynamicBody, {i * 120.0 + 40, -300.0 - (i % 3) * 25});
            shape(crate, PhysicsShape::makeBox({-12, -12, 24, 24}), crateFilter);
            crate.setMass(5);
            crate.setAngularDamping(0.5);
            space.add(crate);
        }
        // Set before the settling steps, so `contacts` and `floorY` already hold values when the
        // constructor ends. Compare against a reading taken then, not against 0.
        space.setContactListener(this);
        for (int i = 0; i < settleSteps; ++i)
            step(); // let everything land and settle
    }

    void step() {
        for (PhysicsBody* f : fighters_) {
            const double x = f->position().x;
            // The direction is shared: one fighter past 2600 turns the whole group, and one below
            // 0 turns it back. Those earlier in the loop follow a step later.
            if (x > 2600) direction_ = -1;
            if (x < 0) direction_ = 1;
            // Walking speed is set anew each step, 180 / 40 = 4.5 units. The vertical speed is
            // kept so that falling still works, but is capped at 600 downwards.
            f->setVelocity({180.0 * direction_, std::min(f->velocity().y, 600.0)});
        }
        space.step(1.0 / 40);
    }

    void onContact(const ContactEvent& e) override {
        ++contacts;
        // Summing the normals makes the listener really read each contact's data.
        for (const PhysicsVec n : e.normals())
            floorY += n.y;
    }
    // A unit normal has y of at least -1, so this lets every such contact through while still
    // reading it.
    bool onPreSolve(const PreSolveContact& c) override { return c.normal.y > -2.0; }

    PhysicsSpace space;
    std::uint64_t contacts = 0;
    double floorY = 0;

private:
    // The vector holds pointers, so a body's address stays good as more are added.
    PhysicsBody* body(BodyType type, PhysicsVec at) {
        bodies_.push_back(std::make_unique<PhysicsBody>(type));
        bodies_.back()->setPosition(at);
        return bodies_.back().get();
    }
    // The body is handed only a reference; shapes_ keeps the shape alive.
    PhysicsShape& shape(PhysicsBody& b, std::unique_ptr<PhysicsShape> s, const InteractionFilter& filter) {
        s->setFilter(filter);
        b.attach(*s);
        shapes_.push_back(std::move(s));
        return *shapes_.back();
    }
    // Seventeen parts pinned with limits, in a fighter's pose.
    void ragdoll(PhysicsVec at) {
        struct Part {
            PhysicsVec centre, size;
        };
        const Part parts[] = {
            {{0, -50}, {14, 14}}, {{0, -41}, {4, 4}},   {{0, -35}, {16, 8}},  {{0, -27}, {16, 8}}, {{0, -19}, {16, 8}},
            {{-12, -35}, {8, 4}}, {{-20, -35}, {8, 4}}, {{-28, -35}, {8, 4}}, {{12, -35}, {8, 4}}, {{20, -35}, {8, 4}},
            {{28, -35}, {8, 4}},  {{-5, -10}, {5, 10}}, {{-5, 0}, {5, 10}},   {{-5, 8}, {6, 4}},   {{5, -10}, {5, 10}},
            {{5, 0}, {5, 10}},    {{5, 8}, {6, 4}},
        };
        // Index of the part each one hangs from; part 4 is the root with -1. That gives 16 joints
        // for 17 parts.
        const int parent[] = {1, 2, 3, 4, -1, 2, 5, 6, 2, 8, 9, 4, 11, 12, 4, 14, 15};
        std::vector<PhysicsBody*> made;
        // All bodies are made before any joint, as a parent can come later in the list: part 0
        // hangs from part 1.
        for (const Part& p : parts) {
            PhysicsBody& b = *body(BodyType::dynamicBody, at + p.centre);
            shape(b, PhysicsShape::makeBox({-p.size.x / 2, -p.size.y / 2, p.size.x, p.size.y}), ragdollFilter);
            // The parts share a total mass of 4.
            b.setMass(4.0 / 17);
            made.push_back(&b);
        }
        for (std::size_t i = 0; i < made.size(); ++i) {
            if (parent[i] < 0) continue;
            PhysicsBody& a = *made[static_cast<std::size_t>(parent[i])];
            // The pivot is halfway between the two centres: parts 0 and 1, at y -50 and -41, are
            // pinned at -45.5 relative to `at`.
            const PhysicsVec pivot = (a.position() + made[i]->position()) * 0.5;
            auto joint = std::make_unique<RevoluteJoint>(a, *made[i], pivot);
            joint->setLimits({{-0.8, 0.8}});
            joints_.push_back(std::move(joint));
        }
        for (PhysicsBody* b : made)
            space.add(*b);
        // joints_ grows over all ragdolls, and the last 16 are this one's: for the second ragdoll,
        // 16 to 31. Their bodies are in the space by now.
        for (std::size_t i = joints_.size() - 16; i < joints_.size(); ++i)
            space.add(*joints_[i]);
    }

    std::vector<std::unique_ptr<PhysicsBody>> bodies_;
    std::vector<std::unique_ptr<PhysicsShape>> shapes_;
    // Members are destroyed in reverse order, so joints go before the bodies they refer to.
    std::vector<std::unique_ptr<PhysicsJoint>> joints_;
    std::vector<PhysicsBody*> fighters_;
    PhysicsBody* ground_ = nullptr;
    int direction_ = 1;
};

} // namespace mrv::test
