/*
 * Turns the wishes of a player or bot into changes on the fighter's body and reports them. An
 * action command finds the body by user id, returns quietly when it is missing or in the wrong
 * state, changes the body's components and then calls sendAction(). That runs
 * PlayerMovementCommand, which looks the body up again and reads its state at that moment, so the
 * changes have to be made before the report. Turning and aiming change the body without a report
 * of their own.
 */
#include "game/commands/game/player/PlayerActionCommands.hpp"

#include "game/enums/AccuracyEnums.hpp"
#include "game/enums/Mod.hpp"
#include "game/models/communicators/socket/SocketAction.hpp"
#include "game/models/communicators/socket/vo/SocketRequestVos.hpp"
#include "game/models/world/body/player/PlayerBodyModel.hpp"
#include "game/models/world/body/user/component/CombatComponents.hpp"
#include "game/models/world/body/user/component/MovementComponents.hpp"
#include "platform/runtime/Log.hpp"

#include <numbers>

namespace mrv {

namespace {

constexpr double pi = std::numbers::pi;

} // namespace

// Reads the live body, so the block shows whatever the caller has changed up to now. Direction is
// 0 for a fighter facing left and 1 for one facing right.
void populateMovementVo(MovementVo& vo, const PlayerBodyModel& body) {
    vo.direction = body.rotatableImmutable().isRotatedLeft() ? 0 : 1;
    vo.armRotation = body.armedImmutable().aimAngle();
    vo.x = body.positionX();
    vo.y = body.positionY();
    vo.vx = body.velocityX();
    vo.vy = body.velocityY();
    vo.isClimbing = body.climbableImmutable().isClimbing();
    vo.isCrouching = body.crouchingImmutable().isCrouching();
}

std::shared_ptr<PlayerBodyModel> AbstractPlayerActionCommand::playerBodyModel() const {
    return worldPhysicsModel->playerBodyObjectByUserId(*userId);
}

void AbstractPlayerActionCommand::sendAction(const SocketAction& action) {
    // The record is reused, so both keys are overwritten for each report; an angle left by an
    // earlier turn may still be in it and does no harm here.
    mappingData["userId"] = *userId;
    mappingData["actionId"] = action.id();
    run<PlayerMovementCommand>();
}

std::shared_ptr<PlayerBodyModel> AbstractPlayerCommunicatorCommand::playerBodyModel() const {
    return worldPhysicsModel->playerBodyObjectByUserId(*userId);
}

IUserModel* AbstractPlayerCommunicatorCommand::userModel() const { return userListModel->get(*userId); }

void PlayerMovementCommand::execute() {
    userModel = userListModel->get(*userId);
    playerBodyObject = worldPhysicsModel->playerBodyObjectByUserId(*userId);
    // Both lookups are logged before the return, so a run that lacks the user and the body leaves
    // a line for each.
    if (userModel == nullptr) logcmd("PlayerMovementCommand", "IUserModel is null!");
    if (!playerBodyObject) logcmd("PlayerMovementCommand", "IPlayerBodyModel is null!");
    if (userModel == nullptr || !playerBodyObject) return;
    MovementVo& vo = createVo();
    populateVoWithData(vo, *playerBodyObject);
    const bool stamp = usePrefix();
    const double prefix = stamp ? socketRequestPrefixModel->prefix() : 0.0;
    const std::int32_t user = *userId;
    // Asked for only after the record is filled, because filling can decide it: a shot knows
    // whether it is a hit or a miss once its pellets are traced.
    const std::int32_t action = getActionId();
    // The body is written in one go, so a command that another one runs while this one fills its record
    // cannot interleave its bytes with these.
    sendBody(action, [&](ByteArrayEx& body) {
        if (stamp) body.writeFloat64(prefix);
        body.writeInt32(user);
        body.writeBytes(voBytes(vo).bytes());
    });
    // Released so that the reused command does not keep a body alive between runs. A subclass that
    // needs the body after this call has to look it up again.
    playerBodyObject.reset();
    userModel = nullptr;
}

// The pool hands out the same record for each send, so filling must set all its fields, or a value
// from the previous send goes out again.
MovementVo& PlayerMovementCommand::createVo() { return *communicatorVoPoolFactory->singleton<MovementVo>(); }

void PlayerMovementCommand::populateVoWithData(MovementVo& vo, PlayerBodyModel& body) { populateMovementVo(vo, body); }

const ByteArrayEx& PlayerMovementCommand::voBytes(MovementVo& vo) { return vo.bytes(); }

bool PlayerMovementCommand::actionAllows() const {
    const Mod* mod = appModel->selectedMod();
    // With no mod selected the answer is no, as for an offline mod. Subclasses can widen the rule,
    // as a shot that hit someone does.
    return mod != nullptr && mod->isOnline();
}

void AbstractPlayerMoveCommand::execute() {
    const auto body = playerBodyModel();
    if (!body) return;
    const bool toRight = right();
    PlayerArmed& armed = body->playerArmed();
    // Equality here means the fighter faces away from the run. Facing left with a run to the right
    // compares true with true, so it turns to 2π, which PlayerRotateCommand reads as right; a run
    // to the left uses π.
    if (!armed.isAiming() && body->rotatableImmutable().isRotatedLeft() == toRight) {
        mappingData["userId"] = *userId;
        mappingData["angle"] = toRight ? 2 * pi : pi;
        run<PlayerRotateCommand>();
        run<PlayerAimCommand>();
        // PlayerAimCommand switched aiming on to place the arm. Left on, it would make the next
        // change of direction skip the turn.
        armed.setIsAiming(false);
    }
    Moving& moving = body->moving();
    // Leaves when the fighter already runs the wanted way: moving left (true) with toRight false
    // differs, so nothing restarts and no request is sent. A run in the other direction passes and
    // is reversed.
    if (moving.isMoving() && moving.isLeftDirection() != toRight) return;
    if (!moving.canMoveHorizontally()) {
        log("PlayerMoveCommand", "Cannot move horizontally...");
        return;
    }
    // Reached only when a run starts or reverses, so a held key does not push accuracy down again
    // through this command.
    armed.setAccuracyToMin();
    const bool crouching = body->crouchingImmutable().isCrouching();
    if (toRight) {
        crouching ? moving.crouchRight() : moving.runRight();
        sendAction(crouching ? SocketAction::CROUCH_RIGHT : SocketAction::RUN_RIGHT);
    } else {
        crouching ? moving.crouchLeft() : moving.runLeft();
        sendAction(crouching ? SocketAction::CROUCH_LEFT : SocketAction::RUN_LEFT);
    }
}

void PlayerStopHorizontalCommand::execute() {
    const auto body = playerBodyModel();
    if (!body || !body->movingImmutable().isMoving()) return;
    body->moving().stopHorizontal();
    Crouching& crouching = body->crouching();
    const bool crouched = crouching.isCrouching();
    // Stopping and starting again puts the crouching stance on the stopped body.
    crouching.stop();
    if (crouched) crouching.start();
    // Asks the component again instead of trusting the saved flag, so the action sent matches the
    // stance the body really ended in.
    sendAction(crouching.isCrouching() ? SocketAction::CROUCH : SocketAction::STAY);
}

void PlayerStopVerticalCommand::execute() {
    const auto body = playerBodyModel();
    if (!body || !body->climbableImmutable().isClimbing()) return;
    body->climbable().stopVertical();
    sendAction(SocketAction::CLIMB);
}

void PlayerStayCommand::execute() {
    if (*joystickCrouch && !settingsModel->crouchWithJoystick()) return;
    const auto body = playerBodyModel();
    if (!body || body->climbableImmutable().isClimbing() || !body->crouchingImmutable().isCrouching()) return;
    body->moving().stopHorizontal();
    body->crouching().stop();
    body->playerArmed().setAccuracyFactor(AccuracyFactor::STAY);
    sendAction(SocketAction::STAY);
}

void PlayerJumpCommand::execute() {
    const auto body = playerBodyModel();
    if (!body || body->climbableImmutable().isClimbing() || body->jumpableImmutable().isJumping() ||
        body->zeroGravity())
        return;
    body->playerArmed().setAccuracyToMin();
    body->jumpable().jump();
    // After the jump's push, so the jump starts straight up; a held run key moves the fighter next frame.
    body->moving().stopHorizontal();
    body->crouching().stop();
    sendAction(SocketAction::JUMP);
}

void PlayerCrouchCommand::execute() {
    const auto body = playerBodyModel();
    if (!body || !body->isOnLegs() || body->jumpableImmutable().isJumping() ||
        body->climbableImmutable().isClimbing() || body->crouchingImmutable().isCrouching())
        return;
    body->moving().stopHorizontal();
    body->crouching().start();
    body->playerArmed().setAccuracyFactor(AccuracyFactor::CROUCH);
    sendAction(SocketAction::CROUCH);
}

void PlayerToggleCrouchCommand::execute() {
    const auto body = playerBodyModel();
    if (!body) return;
    // The chosen command applies its own checks, so toggling in the middle of a jump starts no
    // crouch.
    if (body->crouchingImmutable().isCrouching())
        commandMapper->execute<PlayerStayCommand>();
    else
        commandMapper->execute<PlayerCrouchCommand>();
}

void PlayerClimbCommand::execute() {
    const auto body = playerBodyModel();
    if (!body || !body->playerClimbableImmutable().canStartClimb()) return;
    // The crouch ends before the climb begins, so the block sent with CLIMB does not describe a
    // crouching climber.
    body->crouching().stop();
    body->climbable().startClimbing();
    sendAction(SocketAction::CLIMB);
}

void PlayerClimbUpCommand::execute() {
    const auto body = playerBodyModel();
    if (!body || !body->climbableImmutable().isClimbing()) return;
    body->climbable().climbUp();
    sendAction(SocketAction::CLIMB_UP);
}

void PlayerClimbDownCommand::execute() {
    const auto body = playerBodyModel();
    if (!body || !body->climbableImmutable().isClimbing()) return;
    body->climbable().climbDown();
    sendAction(SocketAction::CLIMB_DOWN);
}

void PlayerRotateCommand::execute() {
    const auto body = playerBodyModel();
    if (!body) return;
    const double a = *angle;
    // Expects an angle from 0 to 2π, as nothing is wrapped here. π gives left and 2π gives right;
    // the bounds are exclusive, so exactly π/2 or 3π/2 counts as right.
    const bool left = a > pi / 2 && a < 3 * pi / 2;
    if (body->rotatableImmutable().isRotatedLeft() == left) return;
    body->rotatable().setIsRotatedLeft(left);
    // The aim that came just before placed the muzzle on the side the fighter faced then; a ray cast on the
    // same step (a bot's line-of-fire test) must start from the side it faces now, not from behind its back.
    body->playerAttackable().requestUpdateFirePoint();
}

void PlayerAimCommand::execute() {
    const auto body = playerBodyModel();
    if (!body) return;
    PlayerArmed& armed = body->playerArmed();
    if (!armed.isAiming()) armed.setIsAiming(true);
    armed.setAimAngle(*angle);
    body->playerAttackable().requestUpdateFirePoint();
}

void PlayerAimStopCommand::execute() {
    if (const auto body = playerBodyModel()) body->playerArmed().setIsAiming(false);
}

} // namespace mrv
