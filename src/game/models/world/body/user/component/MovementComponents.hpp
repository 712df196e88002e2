#pragma once
// A fighter's movement components: walking and running, jumping and falling, climbing ladders (with the
// variant of a fighter this client drives, which takes hold of a ladder by itself), crouching and facing.

#include "core/common/Enum.hpp"
#include "game/models/world/body/user/component/AbstractUserControllable.hpp"
#include "platform/data/Json.hpp"

#include <memory>

namespace mrv {

struct JumpingMessage {
    static constexpr MessageType JUMP{"JUMP"};
};

struct PlayerClimbingMessage {
    static constexpr MessageType START_CLIMBING{"START_CLIMBING"};
};

class Moving : public AbstractUserControllable {
public:
    Moving(UserBodyModel& owner, double walkSpeed, bool rotateToPath = true);
    ~Moving() override;

    bool isMoving() const;
    bool isRunning() const;
    bool isCrouching() const;
    bool isLeftDirection() const;
    bool isPassingDistance() const { return passingDistance_; }
    double currentMoveSpeed() const;
    double speedFactor() const { return speedFactor_; }

    void toggleRun() { toggleRun_ = !toggleRun_; }
    void runRight() { request(toggleRun_ ? walkSpeed() : runSpeed()); }
    void runLeft() { request(-(toggleRun_ ? walkSpeed() : runSpeed())); }
    void moveRight() { request(toggleRun_ ? runSpeed() : walkSpeed()); }
    void moveLeft() { request(-(toggleRun_ ? runSpeed() : walkSpeed())); }
    void crouchRight() { request(crouchSpeed()); }
    void crouchLeft() { request(-crouchSpeed()); }
    void stopHorizontal();
    bool canMoveHorizontally() const { return true; }
    /// The speed power-up: factor 1.5 for `duration` ms when it is positive, then 1 again; without a
    /// duration the factor is 1 at once. A movement in progress is issued again as a run at the new factor.
    void updateSpeedFactor(int duration = 0);

    void beginCollision() override;
    void onGoingCollision() override;
    void update() override;
    void reset() override;

private:
    double walkSpeed() const { return walkSpeed_ * speedFactor_; }
    double runSpeed() const { return runSpeed_ * speedFactor_; }
    double crouchSpeed() const { return crouchSpeed_ * speedFactor_; }
    void request(double vx);
    void tiltToPath();

    double walkSpeed_;
    double runSpeed_;
    double crouchSpeed_;
    bool rotateToPath_;
    bool moving_ = false;
    bool toggleRun_ = false;
    double prevPositionX_ = 0.0;
    bool passingDistance_ = false;
    double speedFactor_ = 1.0;
    std::unique_ptr<DelayedCall> speedItemTimer_;
    double moveVelocityX_ = 0.0;
};

class Jumping : public AbstractUserControllable {
public:
    Jumping(UserBodyModel& owner, double jumpSpeed);

    bool isJumping() const { return jumping_; }
    void setIsJumping(bool value) { jumping_ = value; }
    void jump();

    void beginCollision() override { land(); }
    void onGoingCollision() override { land(); }
    void update() override;

protected:
    void removedFromHierarchy() override;

private:
    void enterJump();
    void land();

    double jumpSpeed_;
    bool jumping_ = false;
    // Set by a jump until the next update: the step after a take-off still reports the ground left behind.
    bool takingOff_ = false;
};

class Climbing : public AbstractUserControllable {
public:
    Climbing(UserBodyModel& owner, double climbSpeed);
    ~Climbing() override;

    bool isClimbing() const { return climbing_; }
    bool isClimbingLeft() const { return climbingLeft_; }
    double speedFactor() const { return speedFactor_; }

    void climbUp() { climbVelocityY_ = -climbSpeed_ * speedFactor_; }
    void climbDown() { climbVelocityY_ = climbSpeed_ * speedFactor_; }
    void stopVertical();
    void startClimbing();
    virtual void stopClimbing();
    void checkLadderStartClimbing() { checkLadder_ = true; }
    /// The speed power-up: factor 1.5 for `duration` ms when it is positive, then 1 again; a climbing
    /// velocity already requested keeps its value.
    void updateSpeedFactor(int duration = 0);

    void beginSensor() override;
    void endSensor() override;
    void update() override;
    void reset() override;

private:
    double climbSpeed_;
    bool climbing_ = false;
    bool climbingLeft_ = false;
    bool checkLadder_ = false;
    double speedFactor_ = 1.0;
    std::unique_ptr<DelayedCall> speedItemTimer_;
    double climbVelocityY_ = 0.0;
};

class PlayerClimbing : public Climbing {
public:
    using Climbing::Climbing;

    bool canStartClimb() const { return inLadderArea_ && !isClimbing(); }

    void stopClimbing() override;
    void beginSensor() override;
    void reset() override;

private:
    bool inLadderArea_ = false;
};

class Crouching : public AbstractUserControllable {
public:
    using AbstractUserControllable::AbstractUserControllable;

    bool isCrouching() const { return crouching_; }
    Crouching& start();
    Crouching& stop();

protected:
    void removedFromHierarchy() override;

private:
    bool crouching_ = false;
};

class Rotating : public AbstractUserControllable {
public:
    using AbstractUserControllable::AbstractUserControllable;

    bool isRotatedLeft() const { return rotatedLeft_; }
    void setIsRotatedLeft(bool value) { rotatedLeft_ = value; }

private:
    bool rotatedLeft_ = false;
};

using IMoving = Moving;
using IMovingImmutable = const Moving;
using IJumping = Jumping;
using IJumpingImmutable = const Jumping;
using IClimbing = Climbing;
using IClimbingImmutable = const Climbing;
using IPlayerClimbing = PlayerClimbing;
using IPlayerClimbingImmutable = const PlayerClimbing;
using ICrouching = Crouching;
using ICrouchingImmutable = const Crouching;
using IRotating = Rotating;
using IRotatingImmutable = const Rotating;

} // namespace mrv
