/*
 * Steps small scenes and checks which contact events a RecordingListener hears, in what order, and
 * how filters, materials and pre-solve answers shape the result. Events reach the listener's hook
 * during the call to step, while preSolve is asked earlier, as the step is being solved, and may
 * refuse a contact. Touching shape pairs are merged into one contact per receiving body and other
 * shape, with a begin, ongoing events and an end. In these scenes y points down and the ground's
 * top lies at y 0, so a body resting on it has a negative y. Bodies start about half a pixel clear
 * and need a step or more to settle.
 */
#include "PhysicsTestKit.hpp"

#include <gtest/gtest.h>
#include <set>
#include <stdexcept>

namespace mrv {
namespace {

using namespace testkit;

TEST(PhysicsContacts, MergePerBodyAndShapeFromFirstTouchToLastAndSurviveShapeSwaps) {
    PhysicsSpace space;
    RecordingListener heard;
    space.setContactListener(&heard);
    Thing ground = makeGround({{-200, 0, 400, 40}});
    space.add(*ground.body);
    // Two feet on one body: two touching pairs, one contact.
    Thing walker{std::make_unique<PhysicsBody>(), {}};
    // Keeps both feet level, so that taking one away later does not tip the walker over.
    walker.body->setFixedRotation(true);
    walker.body->setPosition({0, -10.5});
    walker.add(PhysicsShape::makeCircle({-15, 0}, 10), fighterBodyFilter);
    walker.add(PhysicsShape::makeCircle({15, 0}, 10), fighterBodyFilter);
    space.add(*walker.body);
    for (int i = 0; i < 5; ++i)
        space.step(0.025);

    ASSERT_EQ(heard.count(ContactPhase::begin), 1);
    const ContactEvent& begin = heard.events.front();
    EXPECT_EQ(begin.body, walker.body.get());
    EXPECT_EQ(begin.otherBody, ground.body.get());
    EXPECT_EQ(begin.otherShape, &ground.shape(0));
    EXPECT_EQ(begin.kind, ContactKind::collision);
    // One normal for each touching foot, gathered in the single event.
    ASSERT_EQ(begin.normals().size(), 2u);
    for (const PhysicsVec n : begin.normals())
        EXPECT_NEAR(n.y, 1.0, 1e-3) << "from the receiver outwards";

    // Swapping one foot for another in the middle of the contact neither ends nor begins it.
    heard.events.clear();
    walker.body->detach(walker.shape(1));
    // Steps with one foot gone: the contact lives on through the other, since both feet touch the
    // same ground shape.
    space.step(0.025);
    walker.body->attach(walker.shape(1));
    for (int i = 0; i < 3; ++i)
        space.step(0.025);
    EXPECT_EQ(heard.count(ContactPhase::begin), 0);
    EXPECT_EQ(heard.count(ContactPhase::end), 0);
    // Four steps have run since the clear, one on a single foot and three on both, and each gives
    // one merged event.
    EXPECT_EQ(heard.count(ContactPhase::ongoing), 4);

    // A body taken out of the space still hears the end, at the next step, without normals.
    heard.events.clear();
    space.remove(*walker.body);
    space.step(0.025);
    ASSERT_EQ(heard.events.size(), 1u);
    EXPECT_EQ(heard.events[0].phase, ContactPhase::end);
    EXPECT_EQ(heard.events[0].body, walker.body.get());
    EXPECT_TRUE(heard.events[0].normals().empty());
    // Another step shows that the end is told once and not repeated while the body stays outside.
    space.step(0.025);
    EXPECT_EQ(heard.events.size(), 1u);
}

TEST(PhysicsContacts, SensorsBeginGoOnAndEndWithoutNormals) {
    PhysicsSpace space;
    RecordingListener heard;
    space.setContactListener(&heard);
    Thing ground = makeGround({{-200, 0, 400, 40}});
    PhysicsShape& ladder =
        ground.add(PhysicsShape::makeBox({-10, -100, 20, 100}), InteractionFilter::uniform(8, -16383));
    ladder.setSensor(true);
    space.add(*ground.body);
    Thing fighter = makeFighter({-60, -10.5});
    space.add(*fighter.body);
    for (int i = 0; i < 40; ++i) {
        // Set anew before each step because friction would slow the fighter. At 120 px/s a step
        // covers 3 pixels, so 40 steps carry it from x -60 to about 60, right across the ladder at
        // -10 to 10. The vertical speed is passed through to leave gravity alone.
        fighter.body->setVelocity({120, fighter.body->velocity().y});
        space.step(0.025);
    }
    int begins = 0, ongoing = 0, ends = 0;
    for (const ContactEvent& e : heard.events) {
        // The fighter also touches the ground slab of the same body; those events are ordinary
        // collisions and would spoil the counts.
        if (e.otherShape != &ladder) continue;
        EXPECT_EQ(e.kind, ContactKind::sensor);
        EXPECT_TRUE(e.normals().empty());
        begins += e.phase == ContactPhase::begin;
        ongoing += e.phase == ContactPhase::ongoing;
        ends += e.phase == ContactPhase::end;
    }
    EXPECT_EQ(begins, 1);
    // The ladder's 20 pixels alone take more than six steps of 3 pixels.
    EXPECT_GT(ongoing, 5);
    EXPECT_EQ(ends, 1);
}

TEST(PhysicsContacts, DeliverEndsFirstAndFloorsLast) {
    PhysicsSpace space;
    RecordingListener heard;
    space.setContactListener(&heard);
    Thing ground = makeGround({{-200, 0, 400, 40}, {20, -200, 40, 200}}); // a floor and a wall
    space.add(*ground.body);
    // Leaves 10.6 pixels to the wall's face at x 20 and 10.5 to the floor, so both contacts come
    // about within a few steps.
    Thing fighter = makeFighter({9.4, -10.5});
    space.add(*fighter.body);
    const PhysicsShape* floor = &ground.shape(0);
    const PhysicsShape* wall = &ground.shape(1);
    // Guards against an empty pass: without a step that reports wall and floor in the same phase,
    // the order check below would have compared nothing.
    bool sawBoth = false;
    for (int i = 0; i < 6; ++i) {
        heard.events.clear();
        fighter.body->setVelocity({60, fighter.body->velocity().y}); // pressed into the corner
        space.step(0.025);
        bool floorSeen = false;
        for (const ContactEvent& e : heard.events) {
            floorSeen = floorSeen || e.otherShape == floor;
            if (e.otherShape == wall) {
                EXPECT_FALSE(floorSeen) << "the floor is the latest word";
                sawBoth = sawBoth || heard.count(e.phase, nullptr, floor) > 0;
            }
        }
    }
    EXPECT_TRUE(sawBoth);

    // Leaving the corner: in the step that ends the wall contact, the end comes first.
    bool ended = false;
    // Stops at the step that ends the wall contact. The events are cleared before each step, so
    // what remains after the loop belongs to that step alone.
    for (int i = 0; i < 5 && !ended; ++i) {
        heard.events.clear();
        fighter.body->setVelocity({-200, fighter.body->velocity().y});
        space.step(0.025);
        ended = heard.count(ContactPhase::end, nullptr, wall) == 1;
    }
    ASSERT_TRUE(ended);
    EXPECT_EQ(heard.events.front().phase, ContactPhase::end);
    EXPECT_EQ(heard.events.front().otherShape, wall);
    // The fighter still stands on the floor, so its ongoing contact closes the list that the
    // wall's end opened.
    EXPECT_EQ(heard.events.back().otherShape, floor);
}

TEST(PhysicsContacts, OnlyReportingBodiesAndShapesAreTold) {
    PhysicsSpace space;
    RecordingListener heard;
    space.setContactListener(&heard);
    Thing ground = makeGround({{-200, 0, 400, 40}});
    ground.shape(0).setReportsContacts(false); // a border wall
    space.add(*ground.body);
    // Two props that report as bodies and as shapes, one resting on the other.
    Thing lower{std::make_unique<PhysicsBody>(), {}};
    lower.body->setPosition({0, -10});
    lower.add(PhysicsShape::makeBox({-10, -10, 20, 20}), {});
    Thing upper{std::make_unique<PhysicsBody>(), {}};
    // The lower box spans y -20 to 0; this one's underside starts at -20.5, half a pixel above it.
    upper.body->setPosition({0, -30.5});
    upper.add(PhysicsShape::makeBox({-10, -10, 20, 20}), {});
    space.add(*lower.body);
    space.add(*upper.body);
    space.step(0.025);

    // A set, so repeated events for the same receiver and shape collapse and only who is told
    // about what is compared.
    std::set<std::tuple<const PhysicsBody*, const PhysicsBody*, const PhysicsShape*>> told;
    for (const ContactEvent& e : heard.events) {
        told.insert({e.body, e.otherBody, e.otherShape});
        EXPECT_NE(e.body, ground.body.get());
        EXPECT_NE(e.otherShape, &ground.shape(0));
    }
    // Besides the two events that name a shape, one event names only the other body, with a null
    // shape. It goes to one side of the pair, the body with the lower serial, so the expected
    // entry is worked out from the serials.
    const PhysicsBody* first = lower.body->serial() < upper.body->serial() ? lower.body.get() : upper.body.get();
    const PhysicsBody* second = first == lower.body.get() ? upper.body.get() : lower.body.get();
    const decltype(told) expected = {
        {lower.body.get(), upper.body.get(), &upper.shape(0)},
        {upper.body.get(), lower.body.get(), &lower.shape(0)},
        {first, second, nullptr},
    };
    EXPECT_EQ(told, expected);
}

TEST(PhysicsContacts, ListenersMayDestroyWhatLaterContactsName) {
    PhysicsSpace space;
    RecordingListener heard;
    space.setContactListener(&heard);
    Thing ground = makeGround({{-200, 0, 400, 40}});
    space.add(*ground.body);
    std::vector<Thing> crates;
    for (int i = 0; i < 3; ++i) {
        Thing crate{std::make_unique<PhysicsBody>(), {}};
        // Centres at x -40, 0 and 40 leave 20 pixels between the crates, so each touches only the
        // ground and one step has three separate begins to deliver.
        crate.body->setPosition({i * 40.0 - 40.0, -10.4});
        crate.add(PhysicsShape::makeBox({-10, -10, 20, 20}), {});
        space.add(*crate.body);
        crates.push_back(std::move(crate));
    }
    heard.hook = [&](const ContactEvent&) {
        crates.clear(); // every crate, shapes first, then bodies
        space.remove(*ground.body);
    };
    space.step(0.025);
    // The first delivery destroyed all three crates, so the two begins still waiting had to be
    // dropped before their bodies were used.
    EXPECT_EQ(heard.events.size(), 1u);
    heard.hook = nullptr;
    space.step(0.025);
    // Brings back the surviving partner: a contact remembered from before the removal would show
    // up now as an event.
    space.add(*ground.body);
    space.step(0.025);
    EXPECT_EQ(heard.events.size(), 1u) << "nothing is told of destroyed bodies";
}

TEST(PhysicsContacts, WhatLeavesDuringADeliveryAndDiesBeforeTheNextStepIsForgotten) {
    PhysicsSpace space;
    RecordingListener heard;
    space.setContactListener(&heard);
    Thing ground = makeGround({{-200, 0, 400, 40}});
    space.add(*ground.body);
    // Held by pointer so that the test can choose the moment of destruction and the hook can tell
    // whether the crate still exists.
    auto crate = std::make_unique<Thing>(Thing{std::make_unique<PhysicsBody>(), {}});
    crate->body->setPosition({0, -10.4});
    crate->add(PhysicsShape::makeBox({-10, -10, 20, 20}), {});
    space.add(*crate->body);
    space.step(0.025);
    ASSERT_EQ(heard.count(ContactPhase::begin), 1);
    heard.hook = [&](const ContactEvent& e) {
        if (e.phase == ContactPhase::ongoing && crate) space.remove(*crate->body);
    };
    // Removing the crate during this delivery leaves an end owed at the next step, as for any body
    // taken out. Destroying it before then has to cancel that end.
    space.step(0.025);
    heard.hook = nullptr;
    crate.reset();
    heard.events.clear();
    space.step(0.025);
    EXPECT_TRUE(heard.events.empty()) << "no end for a body that is gone";
}

TEST(PhysicsContacts, AFailingListenerLeavesTheSpaceWorking) {
    PhysicsSpace space;
    RecordingListener heard;
    space.setContactListener(&heard);
    Thing ground = makeGround({{-200, 0, 400, 40}});
    space.add(*ground.body);
    Thing fighter = makeFighter({0, -10.4});
    fighter.body->setPreSolveWithShapes(true);
    space.add(*fighter.body);
    heard.preSolve = [](const PreSolveContact&) -> bool { throw std::runtime_error("pre-solve"); };
    heard.hook = [](const ContactEvent&) { throw std::runtime_error("contact"); };
    // Both callbacks throw the same type, so this accepts either as the exception that comes out
    // of step.
    EXPECT_THROW(space.step(0.025), std::runtime_error);
    // A lock left behind by the exception would make the space refuse later changes.
    EXPECT_FALSE(space.isLocked());
    heard.hook = nullptr;
    heard.events.clear();
    // Only the hook has been cleared. preSolve is still set to throw, yet the step has to return
    // normally and keep the contact.
    EXPECT_DOUBLE_EQ(space.step(0.025), 0.025);
    // Ongoing and not begin: the first step had already recorded the contact before the listener
    // failed.
    EXPECT_EQ(heard.count(ContactPhase::ongoing), 1);
    EXPECT_LT(fighter.body->position().y, 0) << "the contact was kept";
}

// One pairing of a fixed slab with a falling box. lands means the box is held above the slab's
// top, senses that the first contact to begin is a sensor one.
struct FilterCase {
    const char* name;
    InteractionFilter slab;
    bool slabIsSensor;
    InteractionFilter box;
    bool lands;
    bool senses;
};

TEST(PhysicsContacts, FiltersDecideByBothGroupsAndMasks) {
    // The six numbers are three pairs of group and mask, and the middle pair decides when a sensor
    // is involved. Against a box with {2, 0} there, 2 & 0 is 0 and the sensor stays silent,
    // although the first pairs admit each other; against {2, 2} both sides match.
    const InteractionFilter sensesOnly{1, -1, 2, 2, 1, -1};
    // Both directions have to match. With slab (4, 1) and box (1, ~4), the box's group passes the
    // slab's mask as 1 & 1, but 4 & ~4 is 0, so the box falls through. Bit 31 makes the group a
    // negative number, so a test for greater than zero would wrongly refuse that row.
    const std::vector<FilterCase> cases = {
        {"defaults", {}, false, {}, true, false},
        {"ground and fighter foot", groundFilter, false, fighterBodyFilter, true, false},
        {"ground and blue hit area", groundFilter, false, blueHitAreaFilter, false, false},
        {"admitted one way only", InteractionFilter::uniform(4, 1), false, InteractionFilter::uniform(1, ~4), false,
         false},
        {"admitted both ways", InteractionFilter::uniform(4, 1), false, InteractionFilter::uniform(1, 4), true, false},
        {"group bit 31", InteractionFilter::uniform(std::int32_t(0x80000000u), -1), false,
         InteractionFilter::uniform(1, std::int32_t(0x80000000u)), true, false},
        {"ladder and foot", InteractionFilter::uniform(8, -16383), true, fighterBodyFilter, false, true},
        {"sensor pairs differ from collision pairs", sensesOnly, true, {1, -1, 2, 0, 1, -1}, false, false},
        {"sensor pairs admit", sensesOnly, true, {1, 0, 2, 2, 1, 0}, false, true},
    };
    for (const FilterCase& c : cases) {
        SCOPED_TRACE(c.name);
        PhysicsSpace space;
        RecordingListener heard;
        space.setContactListener(&heard);
        Thing slab = makeGround({});
        slab.add(PhysicsShape::makeBox({-100, 0, 200, 20}), c.slab).setSensor(c.slabIsSensor);
        space.add(*slab.body);
        Thing box{std::make_unique<PhysicsBody>(), {}};
        box.body->setPosition({0, -30});
        box.add(PhysicsShape::makeBox({-10, -10, 20, 20}), c.box);
        space.add(*box.body);
        // One second in all. Free fall covers about 490 pixels in that time, so a box that is not
        // held ends far below the slab and the sign of y is enough to tell.
        for (int i = 0; i < 40; ++i)
            space.step(0.025);
        EXPECT_EQ(box.body->position().y < 0, c.lands);
        // The count comes first because front() must not be called on an empty list.
        EXPECT_EQ(heard.count(ContactPhase::begin) > 0 && heard.events.front().kind == ContactKind::sensor, c.senses);
    }
}

TEST(PhysicsContacts, ChangingAFilterRefiltersTouchingPairs) {
    PhysicsSpace space;
    RecordingListener heard;
    space.setContactListener(&heard);
    Thing slab = makeGround({{-100, 0, 200, 20}});
    space.add(*slab.body);
    Thing box{std::make_unique<PhysicsBody>(), {}};
    box.body->setPosition({0, -10.5});
    box.add(PhysicsShape::makeBox({-10, -10, 20, 20}), {});
    space.add(*box.body);
    for (int i = 0; i < 10; ++i)
        space.step(0.025);
    ASSERT_LT(box.body->position().y, 0);
    // Changed while the box rests on the slab. Unless the touching pair is judged again, the old
    // contact would go on carrying it.
    box.shape(0).setFilter(InteractionFilter::uniform(1, ~4));
    for (int i = 0; i < 20; ++i)
        space.step(0.025);
    // Half a second of free fall is about 122 pixels, well past the 30 asked for.
    EXPECT_GT(box.body->position().y, 30) << "falls through once refused";
    EXPECT_EQ(heard.count(ContactPhase::end), 1);
}

TEST(PhysicsContacts, PreSolveLetsFightersThroughOneWayPlatformsFromBelow) {
    PhysicsSpace space;
    RecordingListener heard;
    space.setContactListener(&heard);
    Thing ground = makeGround({{-200, 0, 400, 40}, {-100, -120, 200, 10}});
    const PhysicsShape* platform = &ground.shape(1);
    space.add(*ground.body);
    Thing fighter = makeFighter({0, -10.5});
    fighter.body->setPreSolveWithShapes(true);
    space.add(*fighter.body);
    // The game's rule: a platform is solid only when first met from above; otherwise it is ignored
    // until the two part.
    bool touching = false, passing = false;
    int asked = 0;
    // Asked during the step, before that step's events are delivered. touching is therefore still
    // false when the platform is first met, and the verdict is reached just once for each meeting.
    heard.preSolve = [&](const PreSolveContact& c) {
        if (c.otherShape != platform) return true;
        ++asked;
        // Normals point away from the fighter and y runs down, so standing on the platform gives a
        // y near 1 and meeting it from below or the side gives less.
        if (!touching && !passing && c.normal.y <= 0.8) passing = true;
        return !passing;
    };
    heard.hook = [&](const ContactEvent& e) {
        if (e.otherShape != platform) return;
        if (e.phase == ContactPhase::begin) touching = true;
        // Clears both flags, so the next meeting is judged afresh; without this the fighter would
        // fall back through the platform.
        if (e.phase == ContactPhase::end) touching = passing = false;
    };
    for (int i = 0; i < 10; ++i)
        space.step(0.025);
    // Enough to rise 700 * 700 / (2 * 980) = 250 pixels, well clear of the platform's top at y
    // -120.
    fighter.body->setVelocity({0, -700}); // a jump
    double highest = 0;
    for (int i = 0; i < 80; ++i) {
        space.step(0.025);
        // Up is negative, so the highest point is the smallest y.
        highest = std::min(highest, fighter.body->position().y);
    }
    EXPECT_GT(asked, 0);
    EXPECT_LT(highest, -130.0) << "went up through the platform";
    EXPECT_NEAR(fighter.body->position().y, -130.5, 1.0) << "landed on it";
    EXPECT_TRUE(touching);
    EXPECT_FALSE(passing);
}

TEST(PhysicsContacts, MaterialsMixAndMayChangeDuringAContact) {
    PhysicsSpace space;
    Thing ground = makeGround({{-1000, 0, 2000, 40}});
    // The values are elasticity, friction and density. Friction 100 makes the mean depend plainly
    // on the other side: 0 with a frictionless crate, 10 with a friction of 1.
    ground.shape(0).setMaterial({0.0, 100.0, 1.0});
    space.add(*ground.body);

    // Elasticity is the mean: a fully elastic ball on dead ground keeps half its speed.
    Thing ball{std::make_unique<PhysicsBody>(), {}};
    ball.body->setPosition({-500, -5.5});
    ball.body->setVelocity({0, 400});
    ball.add(PhysicsShape::makeCircle({0, 0}, 5), {}, {1.0, 0.0, 1.0});
    // Without gravity the speed changes only at the bounce, so 400 down becomes 200 up and can
    // still be read many steps later.
    ball.body->setGravityScale(0);
    space.add(*ball.body);

    // Friction is the geometric mean: a frictionless crate slides, until it is given friction.
    Thing crate{std::make_unique<PhysicsBody>(), {}};
    crate.body->setPosition({0, -10.5});
    crate.add(PhysicsShape::makeBox({-10, -10, 20, 20}), {}, {0.0, 0.0, 5.0});
    space.add(*crate.body);
    // Lets the crate settle on the ground before it is pushed sideways.
    for (int i = 0; i < 4; ++i)
        space.step(0.025);
    crate.body->setVelocity({200, 0});
    for (int i = 0; i < 20; ++i)
        space.step(0.025);
    EXPECT_NEAR(ball.body->velocity().y, -200, 20);
    EXPECT_NEAR(crate.body->velocity().x, 200, 1);
    // Changed while the crate is sliding. The friction becomes sqrt(100 * 1) = 10, which stops 200
    // px/s in about 0.02 s, so the steps below are ample if the running contact takes up the new
    // value.
    crate.shape(0).setMaterial({0.0, 1.0, 5.0});
    for (int i = 0; i < 20; ++i)
        space.step(0.025);
    EXPECT_NEAR(crate.body->velocity().x, 0, 5);
}

} // namespace
} // namespace mrv
