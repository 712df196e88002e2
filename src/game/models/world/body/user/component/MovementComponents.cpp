/*
 * These components turn movement requests and contact callbacks into velocity, rotation and
 * gravity on one shared body. Moving keeps a wanted horizontal velocity and Climbing a vertical
 * one, and their update() methods write it to the body again on each call. Climbing switches the
 * body's gravity off, and both the fall detection in Jumping and the slope tilt in Moving read
 * that to stay out of the way. The speed boosts are factors whose timers call updateSpeedFactor()
 * without a duration to end them.
 */
#include "game/models/world/body/user/component/MovementComponents.hpp"

#include "game/models/world/body/user/UserBodyModel.hpp"
#include "game/models/world/shape/ShapeModel.hpp"
#include "game/utils/PhysicsUtils.hpp"
#include "platform/display/FrameClock.hpp"
#include "platform/runtime/Log.hpp"

#include <cmath>

namespace mrv {

AbstractUserControllable::AbstractUserControllable(UserBodyModel& owner)
    : AbstractPhysControllable(owner)
    , userObject_(&owner) {}

// The delay is in seconds. With no frame clock the call is stopped again and false comes back; the
// timed effect then ends only through another call, such as reset().
bool AbstractUserControllable::schedule(DelayedCall& call, double delay, const char* owner) const {
    call.rearm(delay);
    if (FrameClock* clock = user().frameClock()) {
        clock->add(call);
        return true;
    }
    call.stop();
    logd(owner, "no frame clock: the timer is not run");
    return false;
}

// --- Moving ---

Moving::Moving(UserBodyModel& owner, double walkSpeed, bool rotateToPath)
    : AbstractUserControllable(owner)
    , walkSpeed_(walkSpeed)
    , runSpeed_(walkSpeed * 2)
    , crouchSpeed_(walkSpeed)
    , rotateToPath_(rotateToPath)
    , speedItemTimer_(std::make_unique<DelayedCall>(0, [this] { updateSpeedFactor(); })) {}

Moving::~Moving() = default;

// Both tests read the body's actual velocity, not the request, and their limits scale with the
// boost: a walk speed of 3 at factor 1.5 gives 4.5 for moving and 9 for running.
bool Moving::isMoving() const { return std::abs(user().velocityX()) >= crouchSpeed(); }
bool Moving::isRunning() const { return std::abs(user().velocityX()) >= runSpeed(); }
bool Moving::isCrouching() const {
    const double vx = std::abs(user().velocityX());
    return walkSpeed() > vx && vx >= crouchSpeed();
}
// A slow drift to the left does not count: at crouch speed 3, a velocity of -2 gives false.
bool Moving::isLeftDirection() const { return isMoving() && user().velocityX() < 0; }

double Moving::currentMoveSpeed() const {
    if (isCrouching()) return crouchSpeed();
    return isRunning() ? runSpeed() : 0.0;
}

// The sign carries the direction, negative being left. The request stays in force until the next
// one, a stop or a reset.
void Moving::request(double vx) {
    moving_ = true;
    moveVelocityX_ = vx;
    update();
}

void Moving::stopHorizontal() {
    moving_ = false;
    moveVelocityX_ = 0;
    user().computeIsOnLegs();
    update();
}

void Moving::updateSpeedFactor(int duration) {
    if (duration > 0) {
        speedFactor_ = 1.5;
        schedule(*speedItemTimer_, duration / 1000.0, "Moving");
    } else {
        speedFactor_ = 1.0;
        speedItemTimer_->stop();
    }
    // The stored velocity already has the old factor multiplied in, so a held movement must be
    // requested afresh. With walk speed 3 and the run toggle off, a run at 6 becomes 9 when the
    // boost starts and returns to 6 when it ends.
    if (!moving_) return;
    if (moveVelocityX_ > 0)
        runRight();
    else
        runLeft();
}

void Moving::update() {
    UserBodyModel& body = user();
    body.setVelocityX(moveVelocityX_);
    // Compares against the position at the previous update(), so a fighter pushing against a wall
    // has a velocity but passes no distance.
    passingDistance_ = std::abs(prevPositionX_ - body.positionX()) > 0.01;
    prevPositionX_ = body.positionX();
}

void Moving::beginCollision() {
    // A landing fighter stops sliding.
    if (user().isOnLegs() && !moving_) {
        moveVelocityX_ = 0;
        update();
    }
    tiltToPath();
}

void Moving::onGoingCollision() { tiltToPath(); }

void Moving::tiltToPath() {
    UserBodyModel& body = user();
    const auto& normals = body.latestInteractionData().normalList();
    // A climbing body has zero gravity and was set upright by startClimbing(); tilting it would
    // undo that. The empty check also guards front() below.
    if (!rotateToPath_ || !body.isOnLegs() || normals.empty() || body.zeroGravity()) return;
    PhysicsUtils::rotateBodyToInteractionCallbackNormal(body, normals.front());
}

// Clears the request without writing to the body, and keeps the run toggle as it was.
void Moving::reset() {
    speedFactor_ = 1.0;
    speedItemTimer_->stop();
    moving_ = false;
    moveVelocityX_ = 0;
    passingDistance_ = false;
}

// --- Jumping ---

Jumping::Jumping(UserBodyModel& owner, double jumpSpeed)
    : AbstractUserControllable(owner)
    , jumpSpeed_(jumpSpeed) {}

void Jumping::update() {
    takingOff_ = false;
    // A fall counts as a jump.
    const UserBodyModel& body = user();
    // Half the jump speed is the threshold: at jump speed 10, a vertical speed above 5 off the
    // ground enters the jump state, while smaller bumps do not. No JUMP message is sent for a
    // fall.
    if (!jumping_ && !body.isOnLegs() && !body.zeroGravity() && std::abs(body.velocityY()) > jumpSpeed_ / 2) {
        enterJump();
    }
}

// Up is negative. With the head against something the velocity is left alone, yet the message and
// the jump state still follow. Whether a jump is allowed now is for the caller to check.
void Jumping::jump() {
    if (!user().isCollidedWithHead()) user().setVelocityY(-jumpSpeed_);
    dispatchMessage(JumpingMessage::JUMP, {}, true);
    enterJump();
    takingOff_ = true;
}

void Jumping::enterJump() {
    jumping_ = true;
    user().setRotation(0);
}

void Jumping::land() {
    // The contacts of the step that follows a take-off were found before the fighter moved: they are the
    // ground it jumps from, and a landing on them would let a held key jump again in mid-air.
    if (takingOff_) return;
    // A wall or ceiling touched in the air does not end the jump.
    if (jumping_ && !user().isOnLegs()) return;
    jumping_ = false;
}

void Jumping::removedFromHierarchy() {
    AbstractUserControllable::removedFromHierarchy();
    jumping_ = false;
    takingOff_ = false;
}

// --- Climbing ---

Climbing::Climbing(UserBodyModel& owner, double climbSpeed)
    : AbstractUserControllable(owner)
    , climbSpeed_(climbSpeed)
    , speedItemTimer_(std::make_unique<DelayedCall>(0, [this] { updateSpeedFactor(); })) {}

Climbing::~Climbing() = default;

void Climbing::updateSpeedFactor(int duration) {
    if (duration > 0) {
        speedFactor_ = 1.5;
        schedule(*speedItemTimer_, duration / 1000.0, "Climbing");
    } else {
        speedFactor_ = 1.0;
        speedItemTimer_->stop();
    }
}

void Climbing::update() {
    // Limited to a climb, since writing it at other times would overwrite jumps and falls.
    if (climbing_) user().setVelocityY(climbVelocityY_);
}

void Climbing::stopVertical() {
    if (climbing_) climbVelocityY_ = 0;
}

void Climbing::startClimbing() {
    climbing_ = true;
    // Discards a velocity set by climbUp() or climbDown() before the climb began, so the fighter
    // first hangs still.
    climbVelocityY_ = 0;
    user().setRotation(0);
    user().setZeroGravity(true);
}

void Climbing::stopClimbing() {
    // Without a climb in progress the body's gravity setting is not touched.
    if (!climbing_) return;
    climbing_ = false;
    user().setZeroGravity(false);
}

void Climbing::beginSensor() {
    if (climbing_) return;
    const auto shape = user().latestInteractionData().otherShape();
    if (shape && shape->isLadder()) climbingLeft_ = shape->isLeftLadder();
    if (checkLadder_) {
        // The request works once; another climb started this way needs a new
        // checkLadderStartClimbing().
        checkLadder_ = false;
        startClimbing();
    }
}

void Climbing::endSensor() {
    if (!climbing_) return;
    const auto shape = user().latestInteractionData().otherShape();
    if (shape && shape->isLadder()) stopClimbing();
}

void Climbing::reset() {
    // Must come before climbing_ is cleared, or its guard would return early and leave the body
    // without gravity. The qualified name bypasses the override in PlayerClimbing.
    Climbing::stopClimbing();
    speedFactor_ = 1.0;
    speedItemTimer_->stop();
    climbing_ = false;
    climbingLeft_ = false;
    checkLadder_ = false;
    climbVelocityY_ = 0;
}

void PlayerClimbing::stopClimbing() {
    Climbing::stopClimbing();
    inLadderArea_ = false;
}

void PlayerClimbing::beginSensor() {
    // The base goes first because it may start the climb itself, in which case no START_CLIMBING
    // message is needed. Otherwise the message is sent and climbing_ stays false until
    // startClimbing() runs.
    Climbing::beginSensor();
    if (isClimbing()) return;
    const auto shape = user().latestInteractionData().otherShape();
    if (!shape || !shape->isLadder()) return;
    inLadderArea_ = true;
    dispatchMessage(PlayerClimbingMessage::START_CLIMBING, Value(Json{{"userId", user().userId()}}), true);
}

void PlayerClimbing::reset() {
    // Calls the override to clear inLadderArea_ as well, which the base reset() does not reach.
    stopClimbing();
    Climbing::reset();
}

// --- Crouching ---

Crouching& Crouching::start() {
    // Guarded so that crouch() reaches the body only on a change of state; stop() does the same
    // for stay().
    if (!crouching_) {
        crouching_ = true;
        user().crouch();
    }
    return *this;
}

Crouching& Crouching::stop() {
    if (crouching_) {
        crouching_ = false;
        user().stay();
    }
    return *this;
}

void Crouching::removedFromHierarchy() {
    AbstractUserControllable::removedFromHierarchy();
    // Goes through stop() rather than clearing the flag, so that a crouched body also gets its
    // stay() call.
    stop();
}

} // namespace mrv
