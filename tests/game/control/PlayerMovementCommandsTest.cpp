/*
 * Feeds movement input to a single fighter and checks its body state together with the requests
 * sent. Input goes in as manipulator messages, step() lets the world move, and sent() or
 * sentActions() hands over the requests made since the last call. Running reports only its start
 * and its stop, while climbing reports continuously. Under the offline mod the body moves just the
 * same but no request leaves.
 */
#include "game/control/ControlFixture.hpp"

#include "game/models/communicators/socket/SocketAction.hpp"
#include "game/models/world/body/user/component/MovementComponents.hpp"

#include <numbers>

namespace mrv::testing_control {
namespace {

using M = ManipulatorViewMessage;

// A floor at 400 and a ladder from it up to 200 at x 600.
class PlayerMovement : public ControlFixture {
protected:
    void SetUp() override {
        ControlFixture::SetUp();
        // A ladder is an ordinary slab with a flag. It is 200 high and stands on the floor in the
        // fighter's path to the right.
        Json ladder = test::slab("ladder", 590, 200, 610, 400);
        ladder["isLadder"] = true;
        ground(Json::array({test::slab("floor", 0, 400, 2000, 420), ladder}));
        hero = player(1, Team::BLUE, 200, 390);
        step(0.5);
        sent();
    }
    std::shared_ptr<PlayerBodyModel> hero;
};

TEST_F(PlayerMovement, HeldRunSendsOneRequestAndTheStopReportsTheStance) {
    // Starts out facing left, so that facing right afterwards proves the run turned the fighter.
    hero->rotatable().setIsRotatedLeft(true);
    for (int i = 0; i < 5; ++i) {
        input(M::LIGHTLY_RIGHT, 1);
        step(0.05);
    }
    EXPECT_FALSE(hero->rotatableImmutable().isRotatedLeft()) << "turned to the run";
    EXPECT_GT(hero->positionX(), 205);
    auto requests = sent();
    // Five inputs but one request: repeating a direction the fighter already runs in is not
    // reported again.
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].first, SocketAction::RUN_RIGHT.id());
    // Stamp, user id, then the 23-byte movement block with direction 1 (right).
    ASSERT_EQ(requests[0].second.size(), 8u + 4u + 23u);
    // The id fills bytes 8 to 11, highest first, so a small id shows in byte 11, and the movement
    // block starts at byte 12.
    EXPECT_EQ(requests[0].second[11], 1) << "user id";
    EXPECT_EQ(requests[0].second[12], 1) << "faces right";

    input(M::MOVEMENT_HORIZONTAL_BUTTON_RELEASED, 1);
    EXPECT_FALSE(hero->movingImmutable().isMoving());
    // The stop is reported as the stance that remains: STAY here, but CROUCH when the fighter
    // stops while crouched.
    EXPECT_EQ(sentActions(), std::vector<std::int32_t>{SocketAction::STAY.id()});
    input(M::MOVEMENT_HORIZONTAL_BUTTON_RELEASED, 1);
    EXPECT_TRUE(sent().empty()) << "standing still, a release sends nothing";
}

TEST_F(PlayerMovement, CrouchWalkJumpAndStandUp) {
    input(M::HEAVILY_DOWN, 1);
    EXPECT_TRUE(hero->crouchingImmutable().isCrouching());
    input(M::LIGHTLY_LEFT, 1);
    input(M::MOVEMENT_HORIZONTAL_BUTTON_RELEASED, 1);
    EXPECT_TRUE(hero->crouchingImmutable().isCrouching()) << "a stop keeps the crouch";
    // Three requests, one for each change: going down, walking crouched, and stopping, which
    // returns to CROUCH and not to STAY.
    EXPECT_EQ(sentActions(), (std::vector<std::int32_t>{SocketAction::CROUCH.id(), SocketAction::CROUCH_LEFT.id(),
                                                        SocketAction::CROUCH.id()}));

    // A light push up stands a bot or player up only under the crouch-with-joystick setting.
    input(M::LIGHTLY_UP, 1);
    EXPECT_TRUE(hero->crouchingImmutable().isCrouching());
    settings->setCrouchWithJoystick(true);
    input(M::LIGHTLY_UP, 1);
    EXPECT_FALSE(hero->crouchingImmutable().isCrouching());
    EXPECT_EQ(sentActions(), std::vector<std::int32_t>{SocketAction::STAY.id()});

    input(M::UP, 1);
    EXPECT_TRUE(hero->jumpableImmutable().isJumping());
    // The fighter is still in the air, as no step ran since the first UP, so this one is ignored
    // and the list below holds one JUMP.
    input(M::UP, 1);
    EXPECT_EQ(sentActions(), std::vector<std::int32_t>{SocketAction::JUMP.id()}) << "no second jump in the air";
}

TEST_F(PlayerMovement, ALadderIsTakenHoldOfClimbedAndLeftAtTheTop) {
    // Runs right until the ladder is grabbed. The limit of 60 rounds, 3 seconds of world time,
    // makes a missed grab fail at the assertion below instead of looping forever.
    for (int i = 0; i < 60 && !hero->climbableImmutable().isClimbing(); ++i) {
        input(M::LIGHTLY_RIGHT, 1);
        step(0.05);
    }
    ASSERT_TRUE(hero->climbableImmutable().isClimbing()) << "the climbing component asked and the command took hold";
    input(M::UP, 1);
    EXPECT_TRUE(hero->climbableImmutable().isClimbing()) << "no jump off a ladder";
    // Ends the run that led to the ladder, so the climb below is driven by LIGHTLY_UP alone.
    input(M::MOVEMENT_HORIZONTAL_BUTTON_RELEASED, 1);
    const double startY = hero->positionY();
    for (int i = 0; i < 100 && hero->climbableImmutable().isClimbing(); ++i) {
        input(M::LIGHTLY_UP, 1);
        step(0.05);
    }
    EXPECT_FALSE(hero->climbableImmutable().isClimbing());
    // Up means a smaller y. The ladder is 200 high, and asking for 150 leaves room for where
    // exactly the fighter grabs it and lets go.
    EXPECT_LT(hero->positionY(), startY - 150);
    auto ids = sentActions();
    EXPECT_EQ(std::count(ids.begin(), ids.end(), SocketAction::CLIMB.id()), 1) << "the grab";
    EXPECT_GT(std::count(ids.begin(), ids.end(), SocketAction::CLIMB_UP.id()), 5) << "every climbing update";
}

TEST_F(PlayerMovement, OfflineTheFighterMovesAndNothingIsSent) {
    // From here on commands act on the body only; the checks on position and jump show that the
    // input still got through.
    app->setSelectedMod(&Mod::ARENA_SP);
    input(M::LIGHTLY_LEFT, 1);
    step(0.3);
    EXPECT_LT(hero->positionX(), 190);
    input(M::UP, 1);
    EXPECT_TRUE(hero->jumpableImmutable().isJumping());
    EXPECT_TRUE(sent().empty());
}

TEST_F(PlayerMovement, RotationByAngleLeavesTheBoundsFacingRight) {
    using std::numbers::pi;
    // Left is strictly between π/2 and 3π/2: 3.0 and π lie inside, 0.1 outside, and both bounds
    // count as right. Writing std::pair for the first entry gives the others their type.
    for (auto [angle, left] : {std::pair{pi / 2, false}, {3 * pi / 2, false}, {pi, true}, {3.0, true}, {0.1, false}}) {
        // Starts from the opposite side, so a command that did nothing would fail every case.
        hero->rotatable().setIsRotatedLeft(!left);
        context->execute<PlayerRotateCommand>(Json{{"userId", 1}, {"angle", angle}});
        EXPECT_EQ(hero->rotatableImmutable().isRotatedLeft(), left) << angle;
    }
    hero->rotatable().setIsRotatedLeft(true);
    context->execute<PlayerRotateCommand>(Json{{"userId", 1}});
    EXPECT_FALSE(hero->rotatableImmutable().isRotatedLeft()) << "no angle counts as 0";
}

} // namespace
} // namespace mrv::testing_control
