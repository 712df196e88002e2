/*
 * Plays one bot's fighter: it reads the world, room and profile models and answers with actions
 * sent as messages, never changing those models itself. `init` must run before any update, because
 * it finds the fighter, reads the bot's traits and builds the timers and the route. From then on
 * `updateSeldom` picks and aims at a victim and decides whether to attack, while `updateFrequent`
 * carries that decision out or follows the route. The two share `isAttacking_`, the victim and the
 * movement flags, which also keep an order from being sent twice. Death clears this state, respawn
 * restarts the stuck check and the chat, and `dispose` ends it all.
 */
#include "game/bots/BotAI.hpp"

#include "devkit/timer/Timer.hpp"
#include "game/enums/Emoji.hpp"
#include "game/enums/ItemEnums.hpp"
#include "game/enums/ManipulatorAction.hpp"
#include "game/enums/Weapon.hpp"
#include "game/models/gameItemsSpec/map/MapSpecVo.hpp"
#include "game/models/profile/ProfileModel.hpp"
#include "game/models/profile/weapon/ProfileWeaponModel.hpp"
#include "game/models/room/WorldRoomModel.hpp"
#include "game/models/room/user/ConditionModel.hpp"
#include "game/models/room/user/RoomUserModel.hpp"
#include "game/models/world/WorldPhysicsModel.hpp"
#include "game/models/world/body/player/PlayerBodyModel.hpp"
#include "game/models/world/body/user/component/CombatComponents.hpp"
#include "game/models/world/body/user/component/LifeComponents.hpp"
#include "game/models/world/body/user/component/MovementComponents.hpp"
#include "game/models/world/route/RouteModel.hpp"
#include "game/models/world/route/RoutePointDataVo.hpp"
#include "platform/display/FrameClock.hpp"
#include "platform/runtime/Random.hpp"

#include <algorithm>
#include <numbers>
#include <stdexcept>

namespace mrv {

namespace {

constexpr double pi = std::numbers::pi;

// Being noreturn, it lets the value-returning getters below consist of this call alone. A trait
// that a concrete bot forgets to supply stops `init` with an exception instead of passing as a
// default.
[[noreturn]] void overrideMe() { throw std::logic_error("override!"); }

} // namespace

// Returns a reference, so the empty case needs a string that outlives the call. With three phrases
// the index drawn is 0, 1 or 2.
const std::string& BotChatVo::phrase(Random& random) const {
    static const std::string none;
    if (phrases_.empty()) return none;
    return phrases_[static_cast<std::size_t>(random.nextInt(static_cast<std::int64_t>(phrases_.size())))];
}

// The models are held as const, so the bot can act on the game only through its messages. The
// profile may be null: the weapon methods check for it, while the world and the room are used
// unchecked.
AbstractBotAI::AbstractBotAI(std::int32_t userId, std::shared_ptr<const WorldPhysicsModel> world,
                             std::shared_ptr<const WorldRoomModel> room, std::shared_ptr<const ProfileModel> profile)
    : userId_(userId)
    , world_(std::move(world))
    , room_(std::move(room))
    , profile_(std::move(profile)) {}

AbstractBotAI::~AbstractBotAI() = default;

std::shared_ptr<const BotChatVo> AbstractBotAI::getChatVo() { overrideMe(); }
bool AbstractBotAI::getCanSmile() { overrideMe(); }
bool AbstractBotAI::getCanCrouch() { overrideMe(); }
bool AbstractBotAI::getAlwaysCrouch() { overrideMe(); }
bool AbstractBotAI::getCanMove() { overrideMe(); }
bool AbstractBotAI::getCanAttack() { overrideMe(); }
bool AbstractBotAI::getUseRoutes() { overrideMe(); }
int AbstractBotAI::getAttackMaxDistance() { overrideMe(); }
int AbstractBotAI::getSeldomUpdateDelayMilliSec() { overrideMe(); }

// Runs once the fighter is in the world. The traits are read here and not in the constructor,
// where a derived class's own getters could not be reached yet.
void AbstractBotAI::init() {
    playerBodyModel_ = world_->playerBodyObjectByUserId(userId_);
    if (!playerBodyModel_) throw std::logic_error("A bot AI needs its fighter in the world");
    const PlayerBodyModel& fighter = *playerBodyModel_;
    const auto damaged =
        fighter.sufferingImmutable().addMessageListener(SufferingMessage::DAMAGED, [this](IMessage&) { onDamaged(); });
    const auto dead = fighter.dyingImmutable().addMessageListener(DyingMessage::IS_DEAD_CHANGED,
                                                                  [this](IMessage&) { onDeadChanged(); });
    // The closure holds its own pointer to the body, so the listeners can be removed whatever has
    // become of `playerBodyModel_`. They capture `this`, which is why `dispose` must run while the
    // bot still exists.
    detach_.push_back([body = playerBodyModel_, damaged, dead] {
        body->sufferingImmutable().removeMessageListener(damaged);
        body->dyingImmutable().removeMessageListener(dead);
    });
    // The starting state is the baseline for `onDeadChanged`: a fighter that is dead now gets its
    // `onRespawn` when it first comes alive.
    wasDead_ = fighter.isDead();

    chatVo_ = getChatVo();
    canSmile_ = getCanSmile();
    canCrouch_ = getCanCrouch();
    alwaysCrouch_ = getAlwaysCrouch();
    canMove_ = getCanMove();
    canAttack_ = getCanAttack();
    useRoutes_ = getUseRoutes();
    attackMaxDistance_ = getAttackMaxDistance();

    FrameClock& clock = *clock_;
    // A bot that cannot move gets none of these timers, so code that uses them must either test
    // the pointer or run only when `canMove_` is set.
    if (canMove_) {
        // The 1000 ms here is only a placeholder, as `startRandomWalk` sets a new delay before
        // each start.
        isMovingToRandomDirectionTimer_ = std::make_unique<Timer>(clock, 1000, 1);
        // Created stopped: `onRespawn` starts it and `onDie` stops it.
        isStuckUpdateTimer_ = std::make_unique<Timer>(clock, 500);
        listeners_.add(isStuckUpdateTimer_->on(TimerEvent::TIMER, [this](Event&) { calculateIsStuck(); }));
        if (useRoutes_) {
            const auto& spec = room_->mapSpec();
            if (spec && spec->botsUseSpecificRoute())
                route_ = world_->getRouteById(*spec->botsUseSpecificRoute());
            else
                route_ = world_->getRandomRoute();
            // A route without way points gives the bot nothing to follow: it goes without one.
            if (route_ && route_->wayPoints().empty()) route_.reset();
            if (route_) {
                // The time allowed for reaching one way point, 7 s plus one seldom-update delay;
                // with a delay of 500 ms that is 7.5 s. `followRoute` restarts it for each new
                // point.
                routePointReachTimeLimitTimer_ =
                    std::make_unique<Timer>(clock, 7000.0 + getSeldomUpdateDelayMilliSec(), 1);
                listeners_.add(routePointReachTimeLimitTimer_->on(TimerEvent::TIMER_COMPLETE,
                                                                  [this](Event&) { routePointGivenUp(); }));
            }
        }
    }
}

// Callbacks are detached before the state they use is released. The fighter is gone afterwards, so
// neither update may be called again.
void AbstractBotAI::dispose() {
    for (auto& detach : detach_)
        detach();
    detach_.clear();
    listeners_.clear();
    chatDelayedCall_.reset();
    crouchWhenAttackDelayedCall_.reset();
    isStuckUpdateTimer_.reset();
    isMovingToRandomDirectionTimer_.reset();
    routePointReachTimeLimitTimer_.reset();
    playerBodyModel_.reset();
    victimBodyModel_.reset();
    route_.reset();
    routePoint_.reset();
    excludeRoutePointList_.clear();
    enemyBodyModelList_.clear();
    IBotAI::dispose();
}

// Movement can be switched back on only for a bot that `init` found able to move. Otherwise
// `canMove_` would promise timers that were never made, and `startRandomWalk` would dereference
// null.
void AbstractBotAI::setGlobalCanMove(bool value) { canMove_ = value && isMovingToRandomDirectionTimer_ != nullptr; }

const RoomUserModel* AbstractBotAI::roomPlayer() const { return room_->getPlayerByIdImmutable(userId_); }

int AbstractBotAI::randomInt(int n) const { return static_cast<int>(random_->nextInt(n)); }

bool AbstractBotAI::isRotatedLeft() const { return playerBodyModel_->rotatableImmutable().isRotatedLeft(); }

int AbstractBotAI::playerLevel() const {
    const RoomUserModel* player = roomPlayer();
    return player ? player->conditionModelImmutable().level() : 0;
}

// No profile or no selected weapon counts as an empty weapon. Grenades alone are enough to keep
// the bot fighting.
bool AbstractBotAI::isOutOfAmmo() const {
    const ProfileWeaponModel* weapon = profile_ ? profile_->selectedWeaponModelImmutable() : nullptr;
    const RoomUserModel* player = roomPlayer();
    const int grenades = player ? player->conditionModelImmutable().totalGrenades() : 0;
    return (weapon == nullptr || weapon->totalAmmo() == 0) && grenades == 0;
}

// The spread widens the reach by one and a half times its value, and the result is cut to a whole
// number: a maximum of 300 with a spread of 25 gives 337.5, so 337.
int AbstractBotAI::currentWeaponMaxAttackDistance() const {
    const ProfileWeaponModel* weapon = profile_ ? profile_->selectedWeaponModelImmutable() : nullptr;
    const int spread = weapon ? profile_->getWeaponFullSpread(*weapon) : 0;
    return static_cast<int>(attackMaxDistance_ + 1.5 * spread);
}

double AbstractBotAI::distanceToVictim() const {
    // Every ordered comparison with NaN is false, so without a victim no range test on this
    // distance can succeed.
    if (!victimBodyModel_) return nan;
    return std::hypot(victimBodyModel_->positionX() - playerBodyModel_->positionX(),
                      victimBodyModel_->positionY() - playerBodyModel_->positionY());
}

// Sending.

void AbstractBotAI::send(const ManipulatorAction& action) {
    // Only the address is kept, and `runAgainstLastMovement` compares such addresses, so actions
    // must be the lasting `ManipulatorAction` constants and not temporaries.
    lastAction_ = &action;
    // Its data is `actionData`, which the controller relays as it stands.
    dispatchMessage(BotAIMessage::AI_ACTION);
}

// The angle is in the record only while the message is dispatched, so a listener has to read it
// there and the next action does not carry it. The bot counts as aiming until `stopAiming`, even
// when `rotate` is false.
void AbstractBotAI::aim(double angle, bool rotate) {
    isAiming_ = true;
    mappingData_["angle"] = angle;
    send(rotate ? ManipulatorAction::AIM : ManipulatorAction::AIM_CHECK);
    mappingData_.erase("angle");
}

void AbstractBotAI::aimToVictim(int error, bool rotate) {
    if (!victimBodyModel_) return;
    // An invisible user is harder to hit: an error of 5 degrees becomes 10. An error of 0 stays
    // exact, and a victim that is an object fails the cast and keeps the given error.
    if (const auto* victimUser = dynamic_cast<const UserBodyModel*>(victimBodyModel_.get())) {
        const RoomUserModel* user = room_->getUserByIdImmutable(victimUser->userId());
        if (user && user->conditionModelImmutable().activeItemType() == &MapItemType::POWER_UP_INVISIBILITY) error *= 2;
    }
    aim(getAngleToVictim(error), rotate);
}

double AbstractBotAI::getAngleToVictim(int error) {
    const double ax = playerBodyModel_->worldCenterOfMassX();
    const double ay = playerBodyModel_->worldCenterOfMassY() - 20;
    const double bx = victimBodyModel_->worldCenterOfMassX();
    const double by = victimBodyModel_->worldCenterOfMassY() - 10;
    // Adding pi turns the direction from victim to bot into the one from bot to victim, within 0
    // to 2 pi. A victim level with the bot on its left gives atan2 = 0 and so pi; one on its right
    // gives pi and so 2 pi, the same angles `watchLeft` and `watchRight` use.
    double angle = std::atan2(ay - by, ax - bx) + pi;
    // An error of 10 adds a whole number of degrees from -10 to 9. The test also keeps `randomInt`
    // from being called with an empty range.
    if (error > 0) angle += (-error + randomInt(2 * error)) * pi / 180;
    return angle;
}

void AbstractBotAI::resetAim() {
    // The angle stays in the record until the next aim.
    mappingData_["angle"] = isRotatedLeft() ? pi : 0.0;
    isAiming_ = true;
    send(ManipulatorAction::AIM);
}

void AbstractBotAI::stopAiming() {
    isAiming_ = false;
    send(ManipulatorAction::AIM_STOP);
}

// Turns the fighter without leaving it aiming; `rotateToRoutePoint` would otherwise refuse to turn
// it again.
void AbstractBotAI::watchLeft() {
    aim(pi);
    stopAiming();
}

void AbstractBotAI::watchRight() {
    aim(2 * pi);
    stopAiming();
}

void AbstractBotAI::holsterLeft() { aim(5 * pi / 6); }

void AbstractBotAI::holsterRight() { aim(-5 * pi / 3); }

void AbstractBotAI::chat(const std::string& text) {
    mappingData_["message"] = text;
    send(ManipulatorAction::CHAT);
    mappingData_.erase("message");
}

void AbstractBotAI::changeWeapon(std::int32_t weaponId) {
    mappingData_["weaponId"] = weaponId;
    send(ManipulatorAction::CHANGE_WEAPON);
    mappingData_.erase("weaponId");
}

// The listener must cast the ray within this dispatch, since the callers read the result from the
// world immediately afterwards.
void AbstractBotAI::castRay() { dispatchMessage(BotAIMessage::RAY_CAST); }

// With `cast` false it judges the last ray the world holds, which may be older than the current
// aim. A hit on the bot's own body does not count.
bool AbstractBotAI::getRayCastResultIsUser(bool cast) {
    if (cast) castRay();
    if (!world_->rayCastSuccess()) return false;
    const auto user = world_->collidedUserBodyModelByRay();
    return user && user->userId() != userId_;
}

bool AbstractBotAI::getRayCastResultIsObject(bool cast) {
    if (cast) castRay();
    return world_->rayCastSuccess() && world_->collidedInteractiveBodyModelByRay() != nullptr;
}

void AbstractBotAI::chooseVictim(const BodyList* exceptList, double maxDistance, bool includeObjects) {
    world_->getEnemyListImmutable(*playerBodyModel_, enemyBodyModelList_, exceptList, includeObjects);
    victimBodyModel_ = world_->getNearestImmutable(*playerBodyModel_, enemyBodyModelList_, maxDistance);
}

// The id comparison keeps a bot that already holds its strongest weapon from sending the change
// again at each update.
void AbstractBotAI::chooseBestWeapon() {
    if (!canAttack_ || !profile_) return;
    const ProfileWeaponModel* best = profile_->mostDamageWeaponModel();
    if (!best) return;
    const Weapon* held = playerBodyModel_->armedImmutable().currentWeapon();
    if (held == nullptr || held->id() != best->id()) changeWeapon(best->id());
}

// Movement.

void AbstractBotAI::moveLeft() {
    if (!canMove_ || isMovingLeft_) return;
    isMovingLeft_ = true;
    isMovingRight_ = false;
    lastMovementAction_ = &ManipulatorAction::RUN_LEFT;
    send(ManipulatorAction::RUN_LEFT);
}

void AbstractBotAI::moveRight() {
    if (!canMove_ || isMovingRight_) return;
    isMovingRight_ = true;
    isMovingLeft_ = false;
    lastMovementAction_ = &ManipulatorAction::RUN_RIGHT;
    send(ManipulatorAction::RUN_RIGHT);
}

void AbstractBotAI::stopMovement() {
    if (!canMove_ || (!isMovingLeft_ && !isMovingRight_)) return;
    isMovingLeft_ = isMovingRight_ = false;
    send(ManipulatorAction::STOP_HORIZONTAL);
}

// Clearing both direction flags makes the next `moveLeft` or `moveRight` send its order even if
// the direction is unchanged. Callers therefore jump first and choose the direction second.
void AbstractBotAI::jump() {
    if (!canMove_) return;
    isStuck_ = false;
    isMovingLeft_ = isMovingRight_ = false;
    send(ManipulatorAction::JUMP);
}

void AbstractBotAI::climbUp() {
    if (!canMove_ || isClimbingUp_) return;
    isClimbingUp_ = true;
    isClimbingDown_ = false;
    send(ManipulatorAction::CLIMB_UP);
}

void AbstractBotAI::climbDown() {
    if (!canMove_ || isClimbingDown_) return;
    isClimbingDown_ = true;
    isClimbingUp_ = false;
    send(ManipulatorAction::CLIMB_DOWN);
}

void AbstractBotAI::crouch() {
    if (canCrouch_ || alwaysCrouch_) send(ManipulatorAction::CROUCH);
}

void AbstractBotAI::attack() {
    const PlayerBodyModel& fighter = *playerBodyModel_;
    // Reloading ends the attack, so the next `updateFrequent` may move the bot again;
    // `updateSeldom` resumes the attack if the victim is still in the line of fire.
    if (fighter.reloadingImmutable().isReloading()) {
        isAttacking_ = false;
        return;
    }
    if (!canAttack_ || fighter.attackableImmutable().isCoolingDown()) return;
    const RoomUserModel* player = roomPlayer();
    const double distance = distanceToVictim();
    // Grenades are for the middle range, both ends excluded: at 250 a bot with a grenade throws
    // it, at 100 or 400 it uses its weapon. Without a victim the distance is NaN and the weapon is
    // used too.
    if (player && player->conditionModelImmutable().totalGrenades() > 0 && distance > 100 && distance < 400)
        send(ManipulatorAction::THROW_GRENADE);
    else
        send(ManipulatorAction::ATTACK);
}

// Does nothing before the first run order. The last direction outlives stops and jumps, so a bot
// that has halted can still be turned round.
void AbstractBotAI::runAgainstLastMovement() {
    if (lastMovementAction_ == &ManipulatorAction::RUN_LEFT)
        moveRight();
    else if (lastMovementAction_ == &ManipulatorAction::RUN_RIGHT)
        moveLeft();
}

// Lasts from 1000 to 2999 ms. While the timer runs, `updateFrequent` leaves ladders and the route
// alone, so the bot keeps the direction its caller gives it.
void AbstractBotAI::startRandomWalk() {
    isMovingToRandomDirectionTimer_->setDelay(1000 + randomInt(2000));
    isMovingToRandomDirectionTimer_->reset();
    isMovingToRandomDirectionTimer_->start();
}

// Updates.

void AbstractBotAI::dropVictimThatLeft() {
    // Victims that are objects have no user and are left alone. Comparing the bodies themselves
    // also drops a victim whose user now has a different body in the world.
    const auto* user = dynamic_cast<const UserBodyModel*>(victimBodyModel_.get());
    if (user == nullptr) return;
    // A victim whose user left the room has no fighter to aim at any more; a victim that only died keeps its place.
    // Other clients' fighters are room users too, not players of this client.
    if (!room_->getUserByIdImmutable(user->userId()) || world_->userBodyObjectByUserId(user->userId()).get() != user)
        victimBodyModel_.reset();
}

// Decides, while `updateFrequent` acts. A victim chosen in the attack part is aimed at from the
// next call on, not in this one.
void AbstractBotAI::updateSeldom() {
    dropVictimThatLeft();
    if (canAttack_) {
        if (victimBodyModel_ && !isOutOfAmmo() && distanceToVictim() <= currentWeaponMaxAttackDistance()) {
            aimToVictim(errorAngle());
            // The ray must follow the aim so that it tests the new angle. A wall between the two,
            // or any hit other than another user, calls the attack off.
            if (getRayCastResultIsUser(true)) {
                isAttacking_ = true;
            } else {
                isAttacking_ = false;
                stopAiming();
            }
        } else {
            if (isAttacking_) {
                isAttacking_ = false;
                stopAiming();
            }
            chooseVictim(nullptr, currentWeaponMaxAttackDistance());
        }
    }
    // Bots with a route are moved by `followRoute` instead; steering them towards the victim here
    // would pull them off it.
    if (canMove_ && !route_) {
        if (!victimBodyModel_) chooseVictim(nullptr, currentWeaponMaxAttackDistance());
        if (victimBodyModel_) {
            moveToVictim();
        } else {
            startRandomWalk();
            jump();
            if (random_->next() > 0.5)
                moveLeft();
            else
                moveRight();
        }
    }
    if (isOutOfAmmo()) chooseBestWeapon();
}

void AbstractBotAI::moveToVictim() {
    // The jump clears `isStuck_`, so this random escape is tried once per stuck check rather than
    // at each update.
    if (isStuck_) {
        jump();
        if (random_->next() > 0.5)
            moveLeft();
        else
            moveRight();
        return;
    }
    // Within 70 units sideways no new direction is given, which keeps the bot from turning back
    // and forth on top of its victim.
    if (std::abs(victimBodyModel_->positionX() - playerBodyModel_->positionX()) <= 70) return;
    if (victimBodyModel_->positionX() > playerBodyModel_->positionX())
        moveRight();
    else
        moveLeft();
}

void AbstractBotAI::updateFrequent() {
    const PlayerBodyModel& fighter = *playerBodyModel_;
    if (fighter.isDead()) return;
    const bool crouching = fighter.crouchingImmutable().isCrouching();
    if (alwaysCrouch_ && !crouching && fighter.isOnLegs()) crouch();
    const bool onLadder = fighter.climbableImmutable().isClimbing();
    // Off the ladder the climb flags are dropped, so that the next ladder gets a fresh order.
    if (!onLadder) isClimbingUp_ = isClimbingDown_ = false;
    if (isAttacking_) {
        stopMovement();
        attack();
        // Without this test each update during an attack would rearm the call and the crouch would
        // never come due.
        const bool pending = crouchWhenAttackDelayedCall_ && !crouchWhenAttackDelayedCall_->isComplete() &&
                             crouchWhenAttackDelayedCall_->isOnClock();
        if (canCrouch_ && !alwaysCrouch_ && !fighter.crouchingImmutable().isCrouching() && !pending) {
            // Between 0.5 and 2.499 s; a draw of 750 gives 1.25 s.
            const double delay = (500 + randomInt(2000)) / 1000.0;
            if (crouchWhenAttackDelayedCall_)
                crouchWhenAttackDelayedCall_->rearm(delay);
            else
                crouchWhenAttackDelayedCall_ = clock_->delayCall(delay, [this] { crouch(); });
        }
        return;
    }
    if (crouchWhenAttackDelayedCall_) crouchWhenAttackDelayedCall_->stop();
    if (isMovingToRandomDirectionTimer_ && isMovingToRandomDirectionTimer_->running()) return;
    // The choice is made once per ladder, as the flag set by the climb then holds it. Smaller y is
    // higher up, so a route point at 100 sends a fighter at 300 upwards.
    if (onLadder && !isClimbingUp_ && !isClimbingDown_) {
        if (routePoint_) {
            if (routePoint_->y() < fighter.positionY())
                climbUp();
            else
                climbDown();
        } else if (random_->next() > 0.5) {
            climbUp();
        } else {
            climbDown();
        }
    } else if (route_) {
        followRoute();
    }
}

// Routes.

void AbstractBotAI::takeNearestRoutePoint() {
    const double x = playerBodyModel_->positionX();
    const double y = playerBodyModel_->positionY();
    routePoint_ = route_->getNearest(x, y, &excludeRoutePointList_);
    // Points given up earlier are skipped. If that leaves none, the list is emptied and the search
    // repeated, so the bot does not run out of targets.
    if (!routePoint_) {
        excludeRoutePointList_.clear();
        routePoint_ = route_->getNearest(x, y, &excludeRoutePointList_);
    }
}

void AbstractBotAI::followRoute() {
    const PlayerBodyModel& fighter = *playerBodyModel_;
    // Choosing a point turns the bot but sends no run order. If it is standing still, the stuck
    // check notices and the branch at the end of this chain jumps and sets it moving.
    if (!isMovingToNearestRoutePoint_) {
        isMovingToNearestRoutePoint_ = true;
        takeNearestRoutePoint();
        if (!routePoint_) return;
        rotateToRoutePoint();
        routePointReachTimeLimitTimer_->reset();
        routePointReachTimeLimitTimer_->start();
    } else if (routePoint_) {
        const PhysicsRect& box = fighter.bounds();
        const double left = box.x, right = box.x + box.width, top = box.y, bottom = box.y + box.height;
        const double px = routePoint_->x(), py = routePoint_->y();
        if (px >= left && px <= right) {
            // In the air above or below the point the bot stops its sideways movement, so that it
            // does not drift past.
            if (!fighter.isOnLegs()) stopMovement();
            if (py >= top && py <= bottom) {
                excludeRoutePointList_.clear();
                // The flag belongs to the point just reached, so it has to be read before
                // `routePoint_` moves on to the next.
                const bool mayJump = !routePoint_->noJump();
                routePoint_ = route_->getNext(routePoint_);
                if (mayJump) {
                    if (fighter.isOnLegs()) {
                        jump();
                        moveToRoutePoint();
                    } else {
                        // A jump needs ground under the fighter. It is remembered and made by the
                        // last step of this method once the fighter stands.
                        jumpWhenIsOnLegs_ = true;
                    }
                } else {
                    moveToRoutePoint();
                }
                rotateToRoutePoint();
                routePointReachTimeLimitTimer_->reset();
                routePointReachTimeLimitTimer_->start();
            }
        } else if (isStuck_) {
            jump();
            moveToRoutePoint();
        }
    }
    if (routePoint_ && fighter.isOnLegs() && jumpWhenIsOnLegs_) {
        jumpWhenIsOnLegs_ = false;
        jump();
        moveToRoutePoint();
    }
}

void AbstractBotAI::moveToRoutePoint() {
    if (!routePoint_) return;
    if (routePoint_->x() > playerBodyModel_->positionX())
        moveRight();
    else
        moveLeft();
}

void AbstractBotAI::rotateToRoutePoint() {
    if (isAiming_ || !routePoint_) return;
    if (routePoint_->x() > playerBodyModel_->positionX())
        watchRight();
    else
        watchLeft();
}

// The excluded point stays out of the search until another is reached, all are excluded or the bot
// dies. Clearing the flag makes `followRoute` choose anew once the random walk is over.
void AbstractBotAI::routePointGivenUp() {
    isMovingToNearestRoutePoint_ = false;
    if (routePoint_) excludeRoutePointList_.push_back(routePoint_);
    routePoint_.reset();
    startRandomWalk();
    runAgainstLastMovement();
}

void AbstractBotAI::calculateIsStuck() {
    const double x = playerBodyModel_->positionX();
    const double y = playerBodyModel_->positionY();
    if (isClimbingUp_ || isClimbingDown_ || isAttacking_) {
        isStuck_ = false;
    } else {
        // Stuck means less than 1 unit of movement on both axes since the last check. A NaN
        // previous position means there is nothing to compare with yet.
        isStuck_ = !std::isnan(prevPositionX_) && std::abs(x - prevPositionX_) < 1 && std::abs(y - prevPositionY_) < 1;
    }
    prevPositionX_ = x;
    prevPositionY_ = y;
    // The first stuck check leaves the escape to the movement code, which jumps; the second in a
    // row turns the bot round. `jump` clears `isStuck_` but not `isStuckOnPrevCheck_`, so a jump
    // that did not free the bot still counts as the first.
    if (isStuck_ && isStuckOnPrevCheck_) {
        isStuck_ = isStuckOnPrevCheck_ = false;
        runAgainstLastMovement();
    } else {
        isStuckOnPrevCheck_ = isStuck_;
    }
}

// Life.

void AbstractBotAI::onDeadChanged() {
    if (!playerBodyModel_) return;
    const bool dead = playerBodyModel_->isDead();
    // Only a real change passes, so a repeated message cannot run `onDie` or `onRespawn` twice.
    if (dead == wasDead_) return;
    wasDead_ = dead;
    if (dead)
        onDie();
    else
        onRespawn();
}

void AbstractBotAI::onRespawn() {
    if (canMove_ && isStuckUpdateTimer_) {
        isStuckUpdateTimer_->reset();
        isStuckUpdateTimer_->start();
    }
    // Death does not stop the chat call, so one may still be waiting; starting another here would
    // only add an extra phrase.
    if (chatVo_ && !(chatDelayedCall_ && chatDelayedCall_->isOnClock())) {
        chat(chatVo_->phrase(*random_));
        scheduleChat();
    }
    chooseBestWeapon();
}

void AbstractBotAI::scheduleChat() {
    // A frequency of 30 gives a pause of 30 to 34 s. Each phrase schedules the next, and the one
    // delayed call is rearmed with the same callback.
    const double delay = chatVo_->frequencySec() + randomInt(5);
    auto next = [this] {
        chat(chatVo_->phrase(*random_));
        scheduleChat();
    };
    if (chatDelayedCall_)
        chatDelayedCall_->rearm(delay);
    else
        chatDelayedCall_ = clock_->delayCall(delay, next);
}

// The flags must go because they suppress repeated orders: a bot that died running left would
// otherwise send no left order after its respawn.
void AbstractBotAI::onDie() {
    isMovingToNearestRoutePoint_ = false;
    routePoint_.reset();
    isMovingLeft_ = isMovingRight_ = false;
    isClimbingUp_ = isClimbingDown_ = false;
    isAttacking_ = false;
    isAiming_ = false;
    jumpWhenIsOnLegs_ = false;
    isStuck_ = isStuckOnPrevCheck_ = false;
    excludeRoutePointList_.clear();
    for (Timer* timer :
         {isMovingToRandomDirectionTimer_.get(), routePointReachTimeLimitTimer_.get(), isStuckUpdateTimer_.get()}) {
        if (timer) timer->stop();
    }
    if (crouchWhenAttackDelayedCall_) crouchWhenAttackDelayedCall_->stop();
}

// Kills of itself are passed over, and about one in four of the others is answered with a positive
// emoji.
void AbstractBotAI::killedUser(const UserBodyModel& victim) {
    if (canSmile_ && victim.userId() != userId_ && random_->next() > 0.75)
        chat(std::string(Emoji::positiveEmoji(random_->next()).name()));
}

} // namespace mrv
