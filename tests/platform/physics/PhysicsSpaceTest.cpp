/*
 * Checks the space and what lives in it: time steps, bodies entering and leaving, mass, rays,
 * joints, compounds and debug drawing. Bodies, joints and shapes belong to the test; the space is
 * only told of them by add and remove, and they keep their state outside it. Values go from
 * doubles to the engine's floats, so most comparisons allow for rounding and values that floats
 * cannot hold must be turned away earlier. A joint acts only while it and both its bodies are in
 * the space, and a compound passes its members in and out together. Changes to the space or its
 * bodies are refused while a step is being solved.
 */
#include "PhysicsTestKit.hpp"
#include "platform/physics/PhysicsCompound.hpp"
#include "platform/physics/PhysicsJoint.hpp"
#include "platform/physics/PhysicsPainter.hpp"

#include <cmath>
#include <gtest/gtest.h>
#include <limits>

namespace mrv {
namespace {

using namespace testkit;

// Centres the box on the body's origin, so the position is also the centre of mass. With the
// default density a crate of size 20 has a mass of 20 * 20 / 1000 = 0.4.
Thing crateAt(PhysicsVec at, double size = 20) {
    Thing crate{std::make_unique<PhysicsBody>(), {}};
    crate.body->setPosition(at);
    crate.add(PhysicsShape::makeBox({-size / 2, -size / 2, size, size}), {});
    return crate;
}

TEST(PhysicsSpace, StepsOnceUpToATenthOfASecond) {
    PhysicsSpace space;
    // The result is the time really simulated: a long frame is cut to 0.1 and the rest is dropped,
    // not made up in further steps.
    EXPECT_DOUBLE_EQ(space.step(0.25), 0.1);
    EXPECT_DOUBLE_EQ(space.step(0.016), 0.016);
    EXPECT_DOUBLE_EQ(space.step(0.0), 0.0);
    EXPECT_DOUBLE_EQ(space.step(std::numeric_limits<double>::quiet_NaN()), 0.0);
    // Only the first two calls count; a duration of zero or one that is not a number runs no step.
    EXPECT_EQ(space.stepCount(), 2u);

    Thing crate = crateAt({0, 0});
    space.add(*crate.body);
    space.step(0.1);
    // Gravity 980 px/s^2, y down.
    EXPECT_NEAR(crate.body->velocity().y, 98.0, 0.01);
}

TEST(PhysicsSpace, BodiesComeAndGoAsOftenAsAskedAndKeepTheirState) {
    PhysicsSpace space;
    Thing crate = crateAt({10, 20});
    crate.body->setVelocity({30, 0});
    crate.body->setAngle(0.5);
    space.add(*crate.body);
    space.add(*crate.body);
    EXPECT_EQ(space.bodies().size(), 1u);
    EXPECT_TRUE(crate.body->isInSpace());
    space.step(0.1);
    // Read while the engine still moves the body, to compare with what the body itself answers
    // once it has left.
    const PhysicsVec there = crate.body->position(), speed = crate.body->velocity();
    space.remove(*crate.body);
    space.remove(*crate.body);
    EXPECT_FALSE(crate.body->isInSpace());
    EXPECT_TRUE(space.bodies().empty());
    EXPECT_NEAR(crate.body->position().x, there.x, 1e-4);
    EXPECT_NEAR(crate.body->velocity().y, speed.y, 1e-4);
    EXPECT_NEAR(crate.body->angle(), 0.5, 1e-6);
    space.step(0.1);
    EXPECT_NEAR(crate.body->position().y, there.y, 1e-4) << "out of the space nothing moves";

    // Out of a space a body is set and read alike; non-finite values are refused.
    const double nan = std::numeric_limits<double>::quiet_NaN();
    crate.body->setPosition({5, 6});
    // Refused as a whole: the valid y of 1 is not taken over either, so the position stays (5, 6).
    crate.body->setPosition({nan, 1});
    crate.body->setVelocity({1, std::numeric_limits<double>::infinity()});
    EXPECT_EQ(crate.body->position(), (PhysicsVec{5, 6}));
    space.add(*crate.body);
    EXPECT_NEAR(crate.body->position().x, 5, 1e-4);
    // The velocity with an infinite y was refused, so the horizontal speed from before the removal
    // returns with the body.
    EXPECT_NEAR(crate.body->velocity().x, speed.x, 1e-3);
}

// The engine computes in floats and stops the program on a value it cannot hold; a level or an answer can carry
// numbers that are finite as doubles and yet beyond that.
TEST(PhysicsSpace, ValuesBeyondTheEnginesSinglePrecisionAreRefusedAsNonFiniteOnesAre) {
    // Finite as a double, but a float ends near 3.4e38, so a plain check for finite doubles would
    // let it through.
    const double huge = 1e50;
    PhysicsSpace space;
    space.setGravity({0, huge});
    EXPECT_NEAR(space.gravity().y, 980.0, 1e-3);

    Thing crate = crateAt({10, 20});
    crate.body->setPosition({huge, 0});
    crate.body->setAngle(huge);
    crate.body->setVelocity({0, -huge});
    crate.body->setAngularVelocity(huge);
    crate.body->setGravityScale(huge);
    crate.body->setForce({huge, 0});
    crate.body->setMass(huge);
    // Damping is refused for being negative, not for its size; the default of 0 stays.
    crate.body->setLinearDamping(-1);
    crate.body->setAngularDamping(-0.5);
    EXPECT_EQ(crate.body->position(), (PhysicsVec{10, 20}));
    EXPECT_EQ(crate.body->angle(), 0.0);
    EXPECT_EQ(crate.body->linearDamping(), 0.0);
    EXPECT_EQ(crate.body->angularDamping(), 0.0);
    crate.body->setAngularDamping(0.25);
    EXPECT_EQ(crate.body->angularDamping(), 0.25);

    // Far out a float's spacing is metres: a 20-pixel box there would be welded to a point.
    EXPECT_EQ(PhysicsShape::makeBox({1e9, 0, 20, 20}), nullptr);
    // Near 1e5 floats lie 1/128 apart, fine enough for a 20-pixel box. Near 1e9 they lie 64 apart,
    // wider than the box itself.
    EXPECT_NE(PhysicsShape::makeBox({1e5, 0, 20, 20}), nullptr);
    // Two close points and one a billion pixels out: the floats' sums of its area from the far corner lose it all.
    const PhysicsVec needle[] = {{1300, 870}, {1400, 1100}, {1.1695057e9, 3.4555168e9}};
    EXPECT_EQ(PhysicsShape::makePolygon(needle), nullptr);
    // A box with one corner a billion pixels out (a level's prop): walked round in floats from where the engine
    // starts in this order, the near corners' turns look alike, and the walk goes round again and stops the program.
    const PhysicsVec spike[] = {{0, 40}, {0, -1e9}, {30, 0}, {30, 40}};
    EXPECT_EQ(PhysicsShape::makePolygon(spike), nullptr);
    EXPECT_EQ(PhysicsShape::makeCircle({0, 0}, huge), nullptr);
    EXPECT_EQ(PhysicsShape::makeCircle({huge, 0}, 5), nullptr);
    Thing moved = crateAt({0, 0});
    // The shape was sound when built and is spoilt only now, so checking in makeBox is not enough;
    // the piece has to be judged again when its body enters the space.
    moved.shape(0).translate({1e9, 0});

    // On a moving body a piece a million pixels from the origin would lose the body's inertia to the engine's
    // rounding; on a still one (the ground's pieces lie far from its origin) nothing turns.
    Thing far{std::make_unique<PhysicsBody>(), {}};
    far.add(PhysicsShape::makeBox({1e6, 0, 20, 20}), {});
    Thing ground = makeGround({{1e6, 0, 20, 20}});

    space.add(*crate.body);
    space.add(*moved.body);
    space.add(*far.body);
    space.add(*ground.body);
    EXPECT_EQ(far.body->mass(), 0.0) << "the far piece is left out";
    EXPECT_NEAR(crate.body->mass(), 20 * 20 / 1000.0, 1e-6) << "a piece near the origin is kept";
    space.step(0.1);
    EXPECT_TRUE(crate.body->position().isFinite());
    // Gravity alone: 980 * 0.1. A gravity scale, force or velocity taken over from the huge values
    // above would show here.
    EXPECT_NEAR(crate.body->velocity().y, 98.0, 0.01);
    EXPECT_TRUE(moved.body->isInSpace()) << "a body whose piece the engine cannot hold enters without it";
    EXPECT_FALSE(space.rayCast({huge, 0}, {1, 0}, 500));
    EXPECT_FALSE(space.rayCast({0, 0}, {1, 0}, huge));
    // The crate started at y 20 and has fallen less than 10 pixels, so its box still crosses the
    // ray.
    EXPECT_TRUE(space.rayCast({-100, 20}, {1, 0}, 500)) << "an ordinary ray still hits the crate";
}

TEST(PhysicsSpace, MassFollowsAreaAndDensityUnlessSet) {
    Thing crate = crateAt({0, 0});
    EXPECT_NEAR(crate.body->mass(), 20 * 20 / 1000.0, 1e-6);
    crate.shape(0).setMaterial({0, 1, 3});
    // The third value is the density: 400 * 3 / 1000 = 1.2. The mass follows a change of material
    // without the shape being attached again.
    EXPECT_NEAR(crate.body->mass(), 1.2, 1e-5);

    // From here the set mass overrides the computed one, whatever shapes come or go.
    crate.body->setMass(4.0);
    auto extra = PhysicsShape::makeCircle({30, 0}, 5);
    crate.body->attach(*extra);
    PhysicsSpace space;
    space.add(*crate.body);
    EXPECT_NEAR(crate.body->mass(), 4.0, 1e-5) << "kept through shape changes";
    crate.body->detach(*extra);
    EXPECT_NEAR(crate.body->mass(), 4.0, 1e-5);
    // A mass that is not positive lifts the override, and the mass is worked out from the shapes
    // again; the extra circle is already gone.
    crate.body->setMass(-1);
    EXPECT_NEAR(crate.body->mass(), 1.2, 1e-5);

    // An impulse of mass x speed gives that speed, in or out of the space.
    crate.body->setMass(2.0);
    crate.body->applyImpulse({100, 0});
    // 100 / 2 = 50.
    EXPECT_NEAR(crate.body->velocity().x, 50, 1e-3);
    space.remove(*crate.body);
    crate.body->applyImpulse({-100, 0});
    EXPECT_NEAR(crate.body->velocity().x, 0, 1e-3);
}

TEST(PhysicsSpace, AligningToTheCentreOfMassMovesNothingInTheWorld) {
    PhysicsBody body;
    body.setPosition({100, 100});
    body.setAngle(M_PI / 2);
    auto a = PhysicsShape::makeBox({0, 0, 20, 20});
    auto b = PhysicsShape::makeBox({20, 0, 20, 20});
    body.attach(*a);
    body.attach(*b);
    const PhysicsRect before = body.bounds();
    // The two boxes together span 40 by 20 with their centre at local (20, 10). A quarter turn
    // takes that to (-10, 20), and adding the position gives (90, 120).
    EXPECT_NEAR(body.worldCenterOfMass().x, 90, 1e-4);
    EXPECT_NEAR(body.worldCenterOfMass().y, 120, 1e-4);
    // Moves the body's origin to the centre of mass and the shapes back by as much, which is why
    // the world bounds below have to stay the same.
    body.alignToCenterOfMass();
    EXPECT_NEAR(body.localCenterOfMass().length(), 0, 1e-4);
    EXPECT_NEAR(body.position().x, 90, 1e-4);
    EXPECT_NEAR(body.position().y, 120, 1e-4);
    const PhysicsRect after = body.bounds();
    EXPECT_NEAR(after.x, before.x, 1e-4);
    EXPECT_NEAR(after.y, before.y, 1e-4);
    EXPECT_NEAR(after.width, 20, 1e-4);
    EXPECT_NEAR(after.height, 40, 1e-4);
    // Measured without the body's turn, so width and height are the reverse of those in the world.
    const PhysicsRect upright = body.unrotatedBounds();
    EXPECT_NEAR(upright.width, 40, 1e-4);
    EXPECT_NEAR(upright.height, 20, 1e-4);

    const PhysicsVec local = body.worldPointToLocal({13, -7});
    const PhysicsVec back = body.localPointToWorld(local);
    EXPECT_NEAR(back.x, 13, 1e-9);
    EXPECT_NEAR(back.y, -7, 1e-9);
    EXPECT_NEAR(body.localVectorToWorld({1, 0}).y, 1, 1e-9) << "a quarter turn takes x to y";
}

TEST(PhysicsSpace, RaysHitTheNearestAdmittedShapeButNotOneHoldingTheirOrigin) {
    PhysicsSpace space;
    // The scene lies along the x axis: slabs with near faces at x 100 and 200, an L from 300 to
    // 340 and a fighter at 450.
    Thing ground = makeGround({{100, -50, 20, 100}, {200, -50, 20, 100}});
    const PhysicsVec l[] = {{300, -50}, {340, -50}, {340, -10}, {320, -10}, {320, 50}, {300, 50}};
    ground.add(PhysicsShape::makePolygon(l), groundFilter);
    space.add(*ground.body);
    Thing fighter = makeFighter({450, 30});
    space.add(*fighter.body);

    auto hit = space.rayCast({0, 0}, {1, 0}, 750, {64, -7930});
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->shape, &ground.shape(0));
    EXPECT_EQ(hit->body, ground.body.get());
    EXPECT_NEAR(hit->point.x, 100, 0.01);
    EXPECT_NEAR(hit->distance, 100, 0.01);
    EXPECT_NEAR(hit->normal.x, -1, 1e-4);

    // Ends one pixel short of the first slab.
    EXPECT_FALSE(space.rayCast({0, 0}, {1, 0}, 99));
    EXPECT_FALSE(space.rayCast({0, 0}, {0, 0}, 500));
    EXPECT_FALSE(space.rayCast({1e7, 0}, {1, 0}, 0.01)) << "shorter than the engine's floats can tell";
    EXPECT_FALSE(space.rayCast({0, 0}, {std::numeric_limits<double>::quiet_NaN(), 0}, 500));

    // From inside a shape the ray leaves it unhit, also across the seams of its pieces.
    hit = space.rayCast({110, 0}, {1, 0}, 750);
    // The ray starts within the first slab, which ends at x 120, so the next face it can meet is
    // at 200.
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->shape, &ground.shape(1));
    // The L's tall arm spans x 300 to 320, so this ray stays inside from y 45 up to -50. A hit on
    // an inner seam between pieces would show here.
    hit = space.rayCast({305, 45}, {0, -1}, 750);
    EXPECT_FALSE(hit) << "straight up out of the L";
    hit = space.rayCast({305, 5}, {1, 0}, 750, {2048, -8058});
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->body, fighter.body.get()) << "left the L, on to the fighter's hit area";

    struct Case {
        RayFilter ray;
        bool hitsGround;
    };
    // A ray hits when its group passes the shape's mask and the shape's group passes its own. An
    // empty mask or an empty group therefore hits nothing, even with -1 on the other side. {8, 4}
    // and {4, 4} differ only in group, so the ground's mask alone decides between them.
    for (const Case c : {Case{{64, -7930}, true}, Case{{1, 0}, false}, Case{{0, -1}, false}, Case{{8, 4}, false},
                         Case{{4, 4}, true}}) {
        EXPECT_EQ(space.rayCast({0, 0}, {1, 0}, 150, c.ray).has_value(), c.hitsGround)
            << c.ray.group << " " << c.ray.mask;
    }
    // A blue ray passes a blue fighter's hit area; a red one stops there.
    EXPECT_NE(space.rayCast({440, 10}, {1, 0}, 750, {64, -7930}).value_or(RayHit{}).body, fighter.body.get());
    // A miss yields an empty RayHit, which would also satisfy the check above; this one shows that
    // a ray on the same line does reach the hit area.
    EXPECT_EQ(space.rayCast({440, 10}, {1, 0}, 750, {2048, -8058}).value_or(RayHit{}).body, fighter.body.get());
}

TEST(PhysicsSpace, JointsHoldTheirBodiesWhileAllThreeAreInTheSpace) {
    PhysicsSpace space;
    Thing anchor = makeGround({{-5, -5, 10, 10}});
    Thing arm = crateAt({40, 0});
    RevoluteJoint hinge(*anchor.body, *arm.body, {0, 0});
    hinge.setLimits({{-0.5, 0.5}});
    space.add(*anchor.body);
    space.add(hinge);
    EXPECT_FALSE(hinge.isActive()) << "the arm is not in the space yet";
    space.add(*arm.body);
    EXPECT_TRUE(hinge.isActive());
    for (int i = 0; i < 60; ++i)
        space.step(0.025);
    EXPECT_NEAR((arm.body->position() - PhysicsVec{0, 0}).length(), 40, 0.5);
    // With y down, gravity turns the arm towards positive angles, so it comes to rest against the
    // upper limit.
    EXPECT_NEAR(hinge.relativeAngle(), 0.5, 0.05) << "hangs at its limit";

    space.remove(*arm.body);
    EXPECT_FALSE(hinge.isActive());
    arm.body->setPosition({40, 0});
    arm.body->setAngle(0);
    space.add(*arm.body);
    EXPECT_TRUE(hinge.isActive());
    // The arm enters at angle 0, outside this range, so the joint has to turn it back against
    // gravity, which then holds it at the nearer limit of -0.8.
    hinge.setLimits({{-1.2, -0.8}});
    for (int i = 0; i < 60; ++i)
        space.step(0.025);
    EXPECT_NEAR(hinge.relativeAngle(), -0.8, 0.05);

    // A slider keeps its second anchor on the first body's y axis, within its range.
    Thing wheel = crateAt({0, 60}, 10);
    // The wheel starts 60 pixels away, beyond the range of 20 to 40, so the slider has to pull it
    // in and not merely keep it there.
    SliderJoint spring(*anchor.body, *wheel.body, {0, 0}, {0, 0}, 20, 40);
    space.add(*wheel.body);
    space.add(spring);
    for (int i = 0; i < 80; ++i)
        space.step(0.025);
    EXPECT_NEAR(wheel.body->position().x, 0, 0.5);
    EXPECT_GE(wheel.body->position().y, 19.5);
    EXPECT_LE(wheel.body->position().y, 40.5);

    arm = Thing{}; // a joint outlives its body safely
    EXPECT_FALSE(hinge.isActive());
    EXPECT_EQ(hinge.bodyB(), nullptr);
    space.step(0.025);
}

TEST(PhysicsSpace, CompoundsEnterAndLeaveAsOnePiece) {
    PhysicsSpace space;
    Thing a = crateAt({0, 0}), b = crateAt({20, 0}), c = crateAt({40, 0});
    RevoluteJoint ab(*a.body, *b.body, {10, 0});
    PhysicsCompound outer, inner;
    outer.add(*a.body);
    outer.add(*b.body);
    outer.add(ab);
    inner.add(*c.body);
    outer.add(inner);
    outer.add(outer); // refused: it cannot hold itself
    inner.add(outer); // refused: nor its own parent
    space.add(outer);
    space.add(outer);
    // Three bodies, although the compound was added twice: the nested one's crate counts, and the
    // repeated add changes nothing.
    EXPECT_EQ(space.bodies().size(), 3u);
    EXPECT_TRUE(ab.isActive());
    // Takes one member out by itself first; removing the whole compound then has to cope with a
    // body that has already left.
    space.remove(*c.body);
    space.remove(outer);
    EXPECT_TRUE(space.bodies().empty());
    EXPECT_FALSE(ab.isActive());
    space.add(outer);
    // The crate removed on its own returns too, because it never stopped being a member of the
    // inner compound.
    EXPECT_EQ(space.bodies().size(), 3u);
    // Leaving a compound that is in the space also takes the body out of the space, and the joint
    // that needs it goes idle.
    outer.remove(*b.body);
    EXPECT_EQ(space.bodies().size(), 2u);
    EXPECT_FALSE(ab.isActive());
}

TEST(PhysicsSpace, NothingChangesTheSpaceInsideTheStep) {
    PhysicsSpace space;
    RecordingListener heard;
    space.setContactListener(&heard);
    Thing ground = makeGround({{-100, 0, 200, 20}});
    space.add(*ground.body);
    Thing fighter = makeFighter({0, -10.4});
    fighter.body->setPreSolveWithShapes(true);
    space.add(*fighter.body);
    // Runs in the middle of the step, so the removal, the move and the detach below all have to be
    // ignored without disturbing it.
    heard.preSolve = [&](const PreSolveContact& c) {
        EXPECT_TRUE(space.isLocked());
        space.remove(*c.body);
        c.body->setPosition({0, -500});
        c.body->detach(*c.body->shapes()[0]);
        return true;
    };
    space.step(0.025);
    EXPECT_TRUE(fighter.body->isInSpace());
    // All four shapes are still attached, so the detach was refused and not merely put off until
    // after the step.
    EXPECT_EQ(fighter.body->shapes().size(), 4u);
    // The move to y -500 was dropped as well; the fighter is still near the ground.
    EXPECT_GT(fighter.body->position().y, -20);
}

// Counts the calls by kind and ignores what is drawn, so the test does not depend on colours or
// coordinates.
class CountingPainter final : public PhysicsPainter {
public:
    int polygons = 0, circles = 0, segments = 0;
    void polygon(std::span<const PhysicsVec>, std::uint32_t) override { ++polygons; }
    void circle(PhysicsVec, double, double, std::uint32_t) override { ++circles; }
    void segment(PhysicsVec, PhysicsVec, std::uint32_t) override { ++segments; }
};

TEST(PhysicsSpace, DrawsEveryPieceForDebugging) {
    PhysicsSpace space;
    Thing fighter = makeFighter({0, 0});
    Thing other = crateAt({50, 0});
    RevoluteJoint joint(*fighter.body, *other.body, {25, 0});
    space.add(*fighter.body);
    space.add(*other.body);
    space.add(joint);
    CountingPainter painter;
    space.debugDraw(painter);
    EXPECT_EQ(painter.circles, 2);
    // Two from the fighter, whose other two shapes are the circles, and one from the crate. The
    // single segment is the joint.
    EXPECT_EQ(painter.polygons, 3);
    EXPECT_EQ(painter.segments, 1);
}

} // namespace
} // namespace mrv
