/*
 * Checks a fighter's components one by one: running, climbing, crouching, facing and the tilt on
 * slopes. Most tests build a fighter in the fixture's world, call a component and read the effect
 * from the body, since speeds, gravity and rotation end up there. Time passes only when a test
 * advances the frame clock, so timed effects are checked without waiting. The last tests cover
 * what a fighter sets regardless of its template, and what it keeps or drops when it leaves the
 * world.
 */
#include "WorldFixture.hpp"

#include "game/enums/Team.hpp"
#include "game/models/world/body/user/component/MovementComponents.hpp"
#include "game/models/world/vec/Vector2.hpp"
#include "game/utils/PhysicsUtils.hpp"
#include "platform/physics/PhysicsBody.hpp"
#include "platform/physics/PhysicsShape.hpp"

#include <cmath>
#include <numbers>

namespace mrv::test {
namespace {

constexpr double pi = std::numbers::pi;

TEST(PhysicsUtils, AnglesFollowYDownAndSlopesUnderSixtyDegreesTilt) {
    struct Direction {
        double x, y, angle;
    };
    // The arguments go x, x, y, y, start before end. With y pointing down, a step to (0, 10) is a
    // quarter turn, pi/2. Pointing right comes out as a full 2 pi, not as 0, so callers should not
    // test for zero.
    for (const Direction& d : {Direction{10, 0, 2 * pi}, {0, 10, pi / 2}, {-10, 0, pi}, {0, -10, 3 * pi / 2}}) {
        EXPECT_NEAR(PhysicsUtils::getAngle(0, d.x, 0, d.y), d.angle, 1e-12) << d.x << "," << d.y;
    }
}

TEST_F(WorldTest, NormalsTiltTheBodyOnlyOnGentleSlopes) {
    auto body = make<UserBodyModel>(fighterRecord());
    struct Case {
        double normalAngle, rotation;
    };
    // The tilt is the normal's angle minus pi/2: 3/4 pi gives pi/4. The third case leans by 1.1 *
    // 60 = 66 degrees and the last by 90, both too steep, so the body is set upright instead.
    for (const Case& c :
         {Case{pi / 2 + pi / 4, pi / 4}, {pi / 2 - pi / 6, -pi / 6}, {pi / 2 + 1.1 * pi / 3, 0}, {pi / 2, 0}, {0, 0}}) {
        // A starting value that no case expects, so a result of 0 proves that the rotation was
        // really written.
        body->setRotation(1.0);
        Vector2 n(1, 0);
        n.setAngle(c.normalAngle);
        PhysicsUtils::rotateBodyToInteractionCallbackNormal(*body, &n);
        EXPECT_NEAR(body->rotation(), c.rotation, 1e-9) << c.normalAngle;
    }
    // The last case left the body at 0, which is the value that has to remain.
    PhysicsUtils::rotateBodyToInteractionCallbackNormal(*body, nullptr);
    EXPECT_NEAR(body->rotation(), 0, 1e-9) << "no normal, no change";
}

TEST_F(WorldTest, MovingSetsSpeedsAtOnceAndReportsThemFromTheVelocity) {
    auto hero = fighter<PlayerBodyModel>(1, Team::BLUE, 100, 0);
    Moving& moving = hero->moving();
    moving.runRight();
    EXPECT_DOUBLE_EQ(hero->velocityX(), 150);
    EXPECT_TRUE(moving.isRunning());
    EXPECT_DOUBLE_EQ(moving.currentMoveSpeed(), 150);
    // The argument is the power-up's duration in milliseconds. It raises the factor to 1.5, so 150
    // becomes 225; the call without an argument ends it and returns to 150.
    moving.updateSpeedFactor(3000);
    EXPECT_DOUBLE_EQ(hero->velocityX(), 225) << "a run in progress speeds up at once";
    moving.updateSpeedFactor();
    EXPECT_DOUBLE_EQ(hero->velocityX(), 150);

    moving.crouchLeft();
    EXPECT_DOUBLE_EQ(hero->velocityX(), -75) << "crouch-walk speed is walk speed";
    EXPECT_TRUE(moving.isMoving());
    EXPECT_FALSE(moving.isRunning());
    // Crouch-walking is a way of moving, separate from the crouched posture, so this flag stays
    // off.
    EXPECT_FALSE(moving.isCrouching());
    EXPECT_TRUE(moving.isLeftDirection());
    // Reports 0 although the body moves at 75, as only a run counts here.
    EXPECT_DOUBLE_EQ(moving.currentMoveSpeed(), 0);
    moving.updateSpeedFactor(3000);
    // The sped-up value is the run speed times 1.5, 150 * 1.5 = 225, and not the crouch-walk speed
    // times 1.5, which would be 112.5.
    EXPECT_DOUBLE_EQ(hero->velocityX(), -225) << "the power-up turns a crouch-walk into a run";

    moving.stopHorizontal();
    EXPECT_DOUBLE_EQ(hero->velocityX(), 0);
    EXPECT_FALSE(moving.isMoving());
    // The power-up started above is still active, so the factor of 1.0 below comes from the reset.
    hero->resetPositionToInitial();
    EXPECT_DOUBLE_EQ(moving.speedFactor(), 1.0);
}

TEST_F(WorldTest, TheSpeedPowerUpEndsWhenItsTimeIsUp) {
    auto hero = fighter<PlayerBodyModel>(1, Team::BLUE, 100, 0);
    Moving& moving = hero->moving();
    Climbing& climbing = hero->climbable();
    moving.runRight();
    moving.updateSpeedFactor(3000);
    climbing.updateSpeedFactor(3000);
    frameClock.advanceTime(2.9);
    climbing.climbUp();
    EXPECT_DOUBLE_EQ(hero->velocityX(), 225);
    EXPECT_DOUBLE_EQ(climbing.speedFactor(), 1.5);
    moving.updateSpeedFactor(3000); // a second power-up runs its full time again
    climbing.updateSpeedFactor(3000);
    // By now 5.8 s have passed since the first power-up but only 2.9 s since the second, so the
    // factor holds. The next 0.2 s go past the 3 s.
    frameClock.advanceTime(2.9);
    EXPECT_DOUBLE_EQ(moving.speedFactor(), 1.5);
    frameClock.advanceTime(0.2);
    EXPECT_DOUBLE_EQ(moving.speedFactor(), 1.0);
    EXPECT_DOUBLE_EQ(hero->velocityX(), 150) << "the run goes on at its own speed without a new request";
    EXPECT_DOUBLE_EQ(climbing.speedFactor(), 1.0);
    climbing.startClimbing();
    climbing.climbUp();
    // The climbing speed is read after interact() has run. It is negative because up is the
    // direction of falling y.
    hero->interact(0.016);
    EXPECT_DOUBLE_EQ(hero->velocityY(), -100);

    // A reset, or a power-up without time (as on a death), ends it at once.
    for (const bool byReset : {true, false}) {
        // Running and climbing keep separate factors and timers, so each is started and ended by
        // its own call, whereas the reset reaches both.
        moving.updateSpeedFactor(1000);
        climbing.updateSpeedFactor(1000);
        if (byReset) {
            hero->resetPositionToInitial();
        } else {
            moving.updateSpeedFactor();
            climbing.updateSpeedFactor();
        }
        EXPECT_DOUBLE_EQ(climbing.speedFactor(), 1.0);
        moving.runLeft();
        EXPECT_DOUBLE_EQ(hero->velocityX(), -150);
        // Brings the fighter to rest, so that the second pass does not begin in the middle of a
        // run.
        moving.stopHorizontal();
    }
}

TEST_F(WorldTest, AFightersMaterialFilterAndRotationAreItsOwnWhateverTheTemplateSays) {
    Json record = fighterRecord();
    // Every value here differs from what the checks expect, so a setting taken over from the
    // template would show.
    record["material"] = {
        {"elasticity", 0.5}, {"dynamicFriction", 300}, {"staticFriction", 300}, {"density", 4}, {"rollingFriction", 2}};
    record["filter"] = {{"collisionGroup", 2}, {"collisionMask", -1}};
    record["allowRotation"] = true;
    auto f = make<UserBodyModel>(record);
    f->setTeam(&Team::BLUE);
    int bodyFiltered = 0;
    for (const PhysicsShape* shape : f->body().shapes()) {
        EXPECT_EQ(shape->material(), (PhysicsMaterial{0, 0, 1})) << "frictionless while it moves";
        // Counts the matching shapes. Exactly one may match, so the other shapes must carry
        // different filters.
        bodyFiltered += shape->filter() == InteractionFilter::uniform(1, -996);
    }
    EXPECT_EQ(bodyFiltered, 1) << "the foot circle keeps the body's own filter";
    EXPECT_TRUE(f->body().fixedRotation()) << "the engine does not turn a fighter";
}

TEST_F(WorldTest, ComponentsLeaveWithTheirFighterAndCrouchingEndsThen) {
    auto hero = fighter(1, Team::BLUE, 100, 0);
    hero->crouching().start();
    hero->rotatable().setIsRotatedLeft(true);
    hero->climbable().startClimbing();
    EXPECT_TRUE(hero->zeroGravity());
    EXPECT_EQ(hero->moving().parent(), hero.get());
    // The test's own pointer keeps the fighter alive after the world lets go of it, so its state
    // can still be read.
    world->removeUserBodyObject(hero);
    EXPECT_EQ(hero->moving().parent(), nullptr) << "detached out of the world";
    EXPECT_FALSE(hero->crouching().isCrouching());
    EXPECT_FALSE(hero->isCrouched());
    EXPECT_FALSE(hero->climbable().isClimbing());
    EXPECT_FALSE(hero->zeroGravity()) << "a climb ended by leaving restores gravity";
    EXPECT_TRUE(hero->rotatable().isRotatedLeft()) << "facing survives";
    EXPECT_DOUBLE_EQ(hero->positionX(), 0);
    world->addUserBodyObject(hero);
    EXPECT_EQ(hero->moving().parent(), hero.get());
    // Still twelve after leaving and coming back: joining again attaches the same components and
    // adds no second set.
    EXPECT_EQ(hero->controllableComponentsImmutable().size(), 12u);
}

} // namespace
} // namespace mrv::test
