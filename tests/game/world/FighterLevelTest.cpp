#include "WorldFixture.hpp"

#include "game/enums/Team.hpp"
#include "game/models/world/body/user/component/MovementComponents.hpp"

#include <algorithm>
#include <cmath>

namespace mrv::test {
namespace {

// A floor of three flush slabs (top at 400), a one-way platform above it (top at 320), a one-way block
// standing on the floor at 1100 and a ladder from the floor up to 200.
class FighterLevel : public WorldTest, public ::testing::WithParamInterface<double> {
protected:
    void SetUp() override {
        WorldTest::SetUp();
        ground(Json::array({slab("floor_a", 0, 400, 600, 420), slab("floor_b", 600, 400, 1200, 420),
                            slab("floor_c", 1200, 400, 2000, 420), slab("platform", 300, 320, 500, 330, true),
                            slab("block", 1100, 340, 1140, 400, true), ladder()}));
        hero = fighter<PlayerBodyModel>(1, Team::BLUE, 100, 300);
    }

    /// Steps for `seconds`, tracking the fighter's extremes; vy never leaves an update above the cap.
    void run(double seconds) {
        const double dt = GetParam();
        const long steps = std::lround(seconds / dt);
        for (long i = 0; i < steps; ++i) {
            world->interact(dt);
            ASSERT_LE(hero->velocityY(), UserBodyModel::MAX_VELOCITY_Y + 1e-9);
            minY = std::min(minY, hero->positionY());
            maxY = std::max(maxY, hero->positionY());
            everOffLegs = everOffLegs || !hero->isOnLegs();
        }
    }
    void resetTrack() {
        minY = 1e9;
        maxY = -1e9;
        everOffLegs = false;
    }

    static Json ladder() {
        Json shape = slab("ladder", 1500, 200, 1520, 400);
        shape["isLadder"] = true;
        return shape;
    }

    std::shared_ptr<PlayerBodyModel> hero;
    double minY = 1e9, maxY = -1e9;
    bool everOffLegs = false;
};

TEST_P(FighterLevel, RunsOverSeamsJumpsThroughAOneWayPlatformAndLandsOnIt) {
    run(1.5);
    EXPECT_TRUE(hero->isOnLegs());
    EXPECT_FALSE(hero->isCollidedWithHead());
    EXPECT_NEAR(hero->positionY(), 390, 1.0) << "the foot circle rests on the floor";
    EXPECT_EQ(hero->velocityX(), 0);
    EXPECT_EQ(hero->velocityY(), 0) << "at rest";

    // Run right over both seams without jitter or sticking.
    hero->setPositionXY(520, hero->positionY());
    hero->moving().runRight();
    resetTrack();
    run(2.0);
    // At its own speed, but for the first step, which the resting grip still holds back.
    EXPECT_LE(hero->positionX(), 820 + 1);
    EXPECT_GE(hero->positionX(), 820 - 150 * GetParam() - 1);
    EXPECT_LT(maxY - minY, 1.0) << "no hop at the seam";
    EXPECT_FALSE(everOffLegs);
    EXPECT_TRUE(hero->moving().isPassingDistance());
    EXPECT_FALSE(hero->jumpable().isJumping());

    // Jump from under the platform: up through it, then down onto it.
    hero->moving().stopHorizontal();
    hero->setPositionXY(400, 390);
    run(0.3);
    ASSERT_TRUE(hero->isOnLegs());
    int jumps = 0;
    const auto token = hero->addMessageListener(JumpingMessage::JUMP, [&](IMessage&) { ++jumps; });
    hero->jumpable().jump();
    hero->removeMessageListener(token);
    EXPECT_EQ(jumps, 1);
    EXPECT_TRUE(hero->jumpable().isJumping());
    resetTrack();
    run(1.5);
    EXPECT_TRUE(everOffLegs);
    EXPECT_FALSE(hero->jumpable().isJumping()) << "landing ends the jump";
    EXPECT_LT(minY, 310) << "rose above the platform";
    EXPECT_TRUE(hero->isOnLegs());
    EXPECT_NEAR(hero->positionY(), 310, 1.0) << "stands on the platform";

    // Walk off its edge: the fall counts as a jump until the floor.
    hero->moving().moveRight();
    bool fellAsJump = false;
    for (int i = 0; i < 20 && !fellAsJump; ++i) {
        run(0.1);
        fellAsJump = hero->jumpable().isJumping();
    }
    EXPECT_TRUE(fellAsJump);
    hero->moving().stopHorizontal();
    run(1.0);
    EXPECT_FALSE(hero->jumpable().isJumping());
    EXPECT_NEAR(hero->positionY(), 390, 1.0);
    EXPECT_GT(hero->positionX(), 500);
}

TEST_P(FighterLevel, AOneWayBlockStopsAFighterAtItsSideAndHoldsItOnItsTop) {
    // Walking in from the side, the fighter meets the block's end and stays on the floor beside it.
    hero->setPositionXY(1060, 390);
    run(0.3);
    hero->moving().moveRight();
    run(0.8);
    EXPECT_LT(hero->positionX(), 1092) << "held at the block's side";
    EXPECT_NEAR(hero->positionY(), 390, 1.0);

    // Jumping while still walking, it rises along the side, comes over the top and stands on it.
    hero->jumpable().jump();
    run(0.6);
    hero->moving().stopHorizontal();
    run(1.0);
    EXPECT_GT(hero->positionX(), 1100);
    EXPECT_NEAR(hero->positionY(), 330, 1.0);
    EXPECT_TRUE(hero->isOnLegs());
}

TEST_P(FighterLevel, AFallFromHighIsCappedAndDoesNotTunnel) {
    hero->setPositionXY(1000, 40);
    run(2.0);
    EXPECT_NEAR(hero->positionY(), 390, 1.0);
    EXPECT_TRUE(hero->isOnLegs());
}

TEST_P(FighterLevel, APlayerTakesHoldOfALadderClimbsOutAtTheTopAndFallsBack) {
    hero->setPositionXY(1460, 390);
    run(0.5);
    int asked = 0;
    const auto token = hero->addMessageListener(PlayerClimbingMessage::START_CLIMBING, [&](IMessage& m) {
        ++asked;
        EXPECT_EQ(m.data().asJson().at("userId"), 1);
        // What the climb command does when asked.
        if (hero->playerClimbableImmutable().canStartClimb()) hero->climbable().startClimbing();
    });
    hero->moving().moveRight();
    for (int i = 0; i < 40 && !hero->climbableImmutable().isClimbing(); ++i)
        run(0.1);
    ASSERT_TRUE(hero->climbableImmutable().isClimbing());
    EXPECT_EQ(asked, 1);
    EXPECT_TRUE(hero->zeroGravity());
    hero->moving().stopHorizontal();
    hero->climbable().climbUp();
    const double startY = hero->positionY();
    run(1.0);
    // Up at climbing speed with gravity off; the request takes hold at the first update.
    EXPECT_LE(hero->positionY(), startY - 100 + 100 * GetParam() + 1);
    EXPECT_GE(hero->positionY(), startY - 100 - 1);
    for (int i = 0; i < 30 && hero->climbableImmutable().isClimbing(); ++i)
        run(0.1);
    EXPECT_FALSE(hero->climbableImmutable().isClimbing()) << "out of the ladder's area at the top";
    EXPECT_FALSE(hero->zeroGravity());
    EXPECT_LT(hero->positionY(), 200);
    // Left alone, the fighter falls back through the ladder's area (a player would take hold again).
    hero->removeMessageListener(token);
    run(2.0);
    EXPECT_NEAR(hero->positionY(), 390, 1.0) << "fell back to the floor";
    EXPECT_GE(asked, 1);
}

TEST_P(FighterLevel, CrouchingSwapsPostureAndKeepsTheTeamFilter) {
    run(1.0);
    hero->crouching().start();
    EXPECT_EQ(hero->torsoShapeImmutable()->id(), "crouch_torso_shape");
    hero->setTeam(&Team::RED);
    run(0.3);
    EXPECT_TRUE(hero->isOnLegs()) << "a posture switch ends no floor contact";
    hero->crouching().stop();
    EXPECT_EQ(hero->torsoShapeImmutable()->id(), "stay_torso_shape");
    const auto head = hero->shapeModelByIdImmutable("stay_head");
    ASSERT_NE(head, nullptr);
    EXPECT_EQ(head->ownFilter().collisionGroup, UserBodyModel::TEAM_RED_INTERACTION_GROUP);
    EXPECT_EQ(hero->shapeModelByIdImmutable("head_shape")->ownFilter().collisionMask,
              UserBodyModel::BODY_INTERACTION_MASK);
}

INSTANTIATE_TEST_SUITE_P(Steps, FighterLevel, ::testing::Values(0.025, 0.1));

} // namespace
} // namespace mrv::test
