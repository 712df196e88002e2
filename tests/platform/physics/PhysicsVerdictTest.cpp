// The numbers the choice of engine rests on: nothing tunnels at the game's longest step, fast
// projectiles meet thin targets, and fighters glide over the seams between ground shapes.

#include "PhysicsTestKit.hpp"
#include "support/AllocationCounter.hpp"
#include "support/PhysicsBusyRound.hpp"

#include <gtest/gtest.h>

namespace mrv {
namespace {

using namespace testkit;

// The parameter is the step length in seconds. A TEST_P on this suite runs once for each length
// listed below, so it has to step by GetParam() and hold at both.
class StepSizes : public ::testing::TestWithParam<double> {};

// At 0.1 s a body falling at 600 covers 60 units in one step, three times the slab's thickness of
// 20; at 0.025 s it covers 15.
INSTANTIATE_TEST_SUITE_P(Physics, StepSizes, ::testing::Values(0.025, 0.1));

// y grows downwards: the slab's top face is y 0, and a fighter at rest has its origin at y -10,
// one foot radius above it. The final height decides a trial, so falling through, sinking in by
// more than 1 and hanging more than 2 above the slab all count as lost.
TEST_P(StepSizes, FallingFighterNeverTunnelsThroughAThinSlab) {
    const double dt = GetParam();
    int lost = 0;
    double deepest = 0.0;
    for (int trial = 0; trial < 100; ++trial) {
        PhysicsSpace space;
        Thing slab = makeGround({{-300, 0, 600, 20}});
        space.add(*slab.body);
        // Start heights and places spread so that the slab is met at every phase of a step.
        Thing fighter = makeFighter({-150.0 + trial * 3.1, -60.0 - trial * 1.37});
        fighter.body->setVelocity({0, 600});
        space.add(*fighter.body);
        for (double t = 0; t < 2.0; t += dt) {
            space.step(dt);
            const PhysicsVec v = fighter.body->velocity();
            if (v.y > 600) fighter.body->setVelocity({v.x, 600}); // the fighters' fall cap
        }
        const double footBottom = fighter.body->position().y + 10.0;
        deepest = std::max(deepest, footBottom);
        if (footBottom > 1.0 || footBottom < -2.0) ++lost;
    }
    EXPECT_EQ(lost, 0);
    EXPECT_LT(deepest, 1.0) << "sinks into the slab";
}

// At x 40 a grenade of radius 5 is 25 units clear of the block, which ends at x 10. At rest its
// centre is at y -5, so the limit of -4 lets it sink by less than 1.
TEST_P(StepSizes, ABlockStandingOnAFloorLeavesTheRestOfTheFloorSolid) {
    // The block covers the middle of the floor's top face; a grenade landing anywhere else must rest.
    for (double x : {-250.0, -40.0, 40.0, 250.0}) {
        PhysicsSpace space;
        Thing ground = makeGround({{-300, 0, 600, 20}, {-10, -40, 20, 40}});
        space.add(*ground.body);
        Thing grenade = makeRocket({x, -100}, {0, 0});
        // makeRocket sets the bullet flag; here the floor has to hold a body without it.
        grenade.body->setBullet(false);
        space.add(*grenade.body);
        double deepest = -100;
        for (double t = 0; t < 1.5; t += GetParam()) {
            space.step(GetParam());
            deepest = std::max(deepest, grenade.body->position().y);
        }
        EXPECT_LT(deepest, -4.0) << "sank into the floor at x " << x;
        // A grenade that sinks and comes back up fails only the check above; one that is still too
        // low at the end fails both.
        EXPECT_LT(grenade.body->position().y, -4.0) << "fell through at x " << x;
    }
}

TEST_P(StepSizes, RocketNeverMissesAThinWallOrATorso) {
    const double dt = GetParam();
    int missedWall = 0, missedTorso = 0;
    for (int trial = 0; trial < 100; ++trial) {
        // One step of 0.1 s at 1910 is 191 units. Starts 1.91 apart, from 0 back to -189.09,
        // spread the meeting point over that whole distance.
        const double startX = -trial * 1.91; // every phase of one 0.1 s step of travel
        {
            PhysicsSpace space;
            RecordingListener heard;
            space.setContactListener(&heard);
            Thing wall = makeGround({{300, -400, 20, 800}});
            space.add(*wall.body);
            Thing rocket = makeRocket({startX, 0}, {1910, 0});
            space.add(*rocket.body);
            // Stops at the first contact, before a bounce can add others. In 0.6 s the rocket
            // could travel 1146 units, far more than the 489 from the farthest start to the wall.
            for (double t = 0; t < 0.6 && heard.count(ContactPhase::begin) == 0; t += dt)
                space.step(dt);
            const bool met = heard.count(ContactPhase::begin, rocket.body.get(), &wall.shape(0)) == 1;
            // met has to be tested first: it implies a recorded event, which front() needs. A
            // touch beyond x 300 means the rocket was already past the wall's near face.
            if (!met || heard.events.front().touchPosition.x > 300.0) ++missedWall;
        }
        {
            PhysicsSpace space;
            RecordingListener heard;
            space.setContactListener(&heard);
            Thing target = makeFighter({400, 30});
            target.body->setGravityScale(0);
            space.add(*target.body);
            // The rocket sweeps y -1 to 9, and the target's hit area covers y -7.2 to 15.25 but is
            // only 5.5 wide. Without gravity on either body that line-up lasts for the whole
            // flight.
            Thing rocket = makeRocket({startX, 4}, {1910, 0});
            rocket.body->setGravityScale(0);
            space.add(*rocket.body);
            for (double t = 0; t < 0.6 && heard.count(ContactPhase::begin) == 0; t += dt)
                space.step(dt);
            // A body-to-body contact is told once, with the pair in a fixed order.
            const ContactEvent* first = heard.events.empty() ? nullptr : &heard.events.front();
            const bool met = first != nullptr && first->phase == ContactPhase::begin && first->otherShape == nullptr &&
                             ((first->body == rocket.body.get() && first->otherBody == target.body.get()) ||
                              (first->body == target.body.get() && first->otherBody == rocket.body.get()));
            if (!met) ++missedTorso;
        }
    }
    EXPECT_EQ(missedWall, 0);
    EXPECT_EQ(missedTorso, 0);
}

// Ground of separate tiles, and one outline whose convex pieces meet along the walking surface.
std::vector<Thing> seamedGrounds() {
    std::vector<Thing> grounds;
    std::vector<PhysicsRect> tiles;
    for (int i = 0; i < 12; ++i)
        tiles.push_back({i * 100.0 - 100.0, 0, 100, 40});
    grounds.push_back(makeGround(tiles));

    // A surface kinked by hundredths of a pixel, so that the pieces meet on it.
    std::vector<PhysicsVec> outline;
    // Every second point lies 0.02 lower, which dents the top edge, so the outline is not convex
    // and has to be split.
    for (int i = 0; i <= 12; ++i)
        outline.push_back({i * 100.0 - 100.0, (i % 2) * 0.02});
    outline.push_back({1100, 60});
    outline.push_back({-100, 60});
    Thing comb{std::make_unique<PhysicsBody>(BodyType::staticBody), {}};
    comb.body->setReportsContacts(false);
    PhysicsShape& shape = comb.add(PhysicsShape::makePolygon(outline), groundFilter, {0.0, 100.0, 1.0});
    // With too few pieces there would be no seams under the walker, and the walking test would
    // prove nothing.
    EXPECT_GT(shape.pieceCount(), 3u);
    // Moving a Thing hands over its pointers; the body and its shapes stay where they are on the
    // heap, so the attachment made by add holds.
    grounds.push_back(std::move(comb));
    return grounds;
}

TEST_P(StepSizes, WalkingFighterNeitherJittersNorSticksOnSeams) {
    const double dt = GetParam();
    for (const double speed : {180.0, -180.0}) {
        int which = 0;
        // The returned vector lives until this loop ends, and each speed gets newly built grounds.
        for (Thing& ground : seamedGrounds()) {
            SCOPED_TRACE(which++ == 0 ? "tiles" : "one outline");
            SCOPED_TRACE(speed);
            PhysicsSpace space;
            RecordingListener heard;
            space.setContactListener(&heard);
            space.add(*ground.body);
            Thing fighter = makeFighter({speed > 0 ? 0.0 : 1000.0, -10.5});
            space.add(*fighter.body);
            for (int i = 0; i < 10; ++i)
                space.step(dt); // settle

            const double restY = fighter.body->position().y;
            double lowest = restY, highest = restY, slowest = 1e9;
            const double startX = fighter.body->position().x;
            double walked = 0;
            // Begins with the contacts still open after settling; the hook then adds each begin
            // and takes off each end.
            int touching = heard.count(ContactPhase::begin) - heard.count(ContactPhase::end), airborneSteps = 0;
            heard.hook = [&](const ContactEvent& e) {
                if (e.phase != ContactPhase::ongoing) touching += e.phase == ContactPhase::begin ? 1 : -1;
            };
            for (double t = 0; t < 5.0; t += dt) {
                // Only x is forced. Keeping y leaves the effect of gravity and of the ground in
                // place, so a bump would show.
                fighter.body->setVelocity({speed, fighter.body->velocity().y}); // as the moving component does
                space.step(dt);
                // Summed per step, because rounding in t can let one step more than 5 s / dt into
                // the loop.
                walked += speed * dt;
                lowest = std::min(lowest, fighter.body->position().y);
                highest = std::max(highest, fighter.body->position().y);
                slowest = std::min(slowest, std::abs(fighter.body->velocity().x));
                // Looked at after a whole step, so leaving one tile and meeting the next within
                // the same step does not count as airborne.
                if (touching == 0) ++airborneSteps;
            }
            EXPECT_LT(highest - lowest, 0.5) << "jitters over seams";
            EXPECT_GT(slowest, 175.0) << "sticks on a seam";
            EXPECT_NEAR(fighter.body->position().x - startX, walked, 2.0);
            EXPECT_NEAR(restY, -10.0, 1.0);
            EXPECT_EQ(airborneSteps, 0) << "the foot left the ground at a seam";
            // Separate tiles rightly end contacts as the fighter passes. The outline is one shape,
            // so crossing between its pieces must not end the contact.
            if (ground.shapes.size() == 1) {
                EXPECT_EQ(heard.count(ContactPhase::end), 0) << "one shape, one contact";
            }
        }
    }
}

TEST(PhysicsVerdict, ABusyRoundStepsWithoutAllocating) {
    test::PhysicsBusyRound round(0);
    round.step(); // the first contacts size the queues
    // Made after the first step, so that the growth of the queues stays out of the count.
    test::AllocationCounter counter;
    for (int i = 0; i < 400; ++i)
        round.step(); // landing, tumbling and settling
    EXPECT_EQ(counter.count(), 0);
    // A scene in which nothing touches would also allocate nothing; this shows that the steps had
    // contacts to work on.
    EXPECT_GT(round.contacts, 400u);
}

} // namespace
} // namespace mrv
