/*
 * Carries out attacks of locally driven fighters and reports them. PlayerAttackCommand chooses a
 * shot, a melee blow or a projectile by the weapon's attack type; these commands and the punches
 * fill their own records through the hooks of PlayerMovementCommand, whose execute() does the
 * sending. Members such as hit_ and weaponUsed_ carry a decision from one hook to the next within
 * a run. Ray casts leave their result in the world model, where it has to be read before another
 * cast replaces it. Ammunition, cool-down and accuracy are dealt with after the request.
 */
#include "game/commands/game/player/PlayerAttackCommands.hpp"

#include "core/factory/AppFactory.hpp"
#include "game/enums/AccuracyEnums.hpp"
#include "game/enums/AttackType.hpp"
#include "game/enums/BodyPart.hpp"
#include "game/enums/Team.hpp"
#include "game/enums/Weapon.hpp"
#include "game/models/communicators/socket/SocketAction.hpp"
#include "game/models/gameItemsSpec/ItemSpecRecords.hpp"
#include "game/models/profile/ProfileModel.hpp"
#include "game/models/profile/weapon/ProfileWeaponModel.hpp"
#include "game/models/room/WorldRoomModel.hpp"
#include "game/models/room/user/ConditionModel.hpp"
#include "game/models/room/user/RoomUserModel.hpp"
#include "game/models/world/body/explosive/ExplosionHelper.hpp"
#include "game/models/world/body/explosive/ExplosiveBodyModel.hpp"
#include "game/models/world/body/interactive/InteractiveBodyModel.hpp"
#include "game/models/world/body/player/PlayerBodyModel.hpp"
#include "game/models/world/body/user/component/CombatComponents.hpp"
#include "game/models/world/body/user/component/LifeComponents.hpp"
#include "game/models/world/body/user/component/MovementComponents.hpp"
#include "game/models/world/shape/ShapeModel.hpp"
#include "platform/runtime/Log.hpp"
#include "platform/runtime/Random.hpp"

#include <cmath>
#include <numbers>

namespace mrv {

namespace {

constexpr double pi = std::numbers::pi;
constexpr std::size_t maxExplosionHits = 20;

// Finds the body part whose id list contains the shape. A shape listed under none of the three
// gives null, which a shot reports as part 0.
const BodyPart* bodyPartOfShape(const std::string& shapeId) {
    for (const BodyPart* part : {&BodyPart::HEAD, &BodyPart::TORSO, &BodyPart::LEGS}) {
        for (std::string_view id : part->shapeIdList()) {
            if (id == shapeId) return part;
        }
    }
    return nullptr;
}

} // namespace

// Teams are single constants, so comparing addresses is enough. A null team, or one that is
// neither blue nor red, gets the last filter.
RayFilter rayFilterOf(const Team* team) {
    if (team == &Team::BLUE) return {64, -7930};
    if (team == &Team::RED) return {2048, -8058};
    return {4096, -7802};
}

// Decides whether a struck fighter takes the hit. The attacker itself does not, and one that has
// just respawned is spared unless it has an active power-up; without a room user to ask, it is
// spared as well. Team is not looked at here: for rays, the filter takes it into account.
bool hitCounts(const WorldRoomModel& room, const UserBodyModel& target, std::int32_t attackerId) {
    if (target.userId() == attackerId) return false;
    if (!target.dyingImmutable().recentlyRespawned()) return true;
    // Any fighter of the room, this client's or another's: its room user carries the power-up.
    const RoomUserModel* user = room.getUserByIdImmutable(target.userId());
    return user != nullptr && user->conditionModelImmutable().hasActivePowerUpItem();
}

// Refills the caller's list in the order the helper adds the hits. If it finds 25, the first 20
// stay and the rest are cut.
void collectExplosionHits(const WorldPhysicsModel& world, const WorldRoomModel& room, const BodyModel& explosive,
                          const AppFactory& modelFactory, ExplosionHitVoList& out) {
    out.clear();
    ExplosionHelper::populateRequestList(world.userBodyModelMapImmutable(), room.userMapImmutable(), explosive,
                                         modelFactory, out);
    // The hit records are a pool of 20.
    if (out.size() > maxExplosionHits) out.resize(maxExplosionHits);
}

// Ray casts.

UserRayCastCommand::Ray UserRayCastCommand::ray(const UserBodyModel& body) const {
    // The default ray comes from the armed component and has a fixed length; PlayerRayCastCommand
    // replaces it when the close ray is wanted.
    const Armed& armed = body.armedImmutable();
    return {armed.rayOriginX(),
            armed.rayOriginY(),
            armed.rayOriginAngle(),
            armed.rayDirectionX(),
            armed.rayDirectionY(),
            armed.rayDirectionAngle(),
            DISTANCE};
}

// Casts one ray for the user and returns nothing: the caller reads the outcome from the world
// model through rayCastSuccess() and the collided-body getters. The filter follows the team of the
// fighter who casts. Without a body there is no cast.
void UserRayCastCommand::execute() {
    const auto body = worldPhysicsModel->userBodyObjectByUserId(*userId);
    if (!body) return;
    const Ray r = ray(*body);
    const RayFilter filter = rayFilterOf(body->team());
    worldPhysicsModel->rayCast(r.originX, r.originY, r.originAngle, r.directionX, r.directionY, r.directionAngle,
                               filter.group, filter.mask, r.distance);
}

PlayerRayCastCommand::Ray PlayerRayCastCommand::ray(const UserBodyModel& body) const {
    const auto* player = dynamic_cast<const PlayerBodyModel*>(&body);
    // Only a player body has a close ray, hence the type test. Other bodies, and runs that do not
    // ask for it, use the default ray with its fixed length.
    if (!*isCloseRay || player == nullptr) return UserRayCastCommand::ray(body);
    const PlayerArmed& armed = player->playerArmedImmutable();
    return {armed.closeRayOriginX(),    armed.closeRayOriginY(),    armed.closeRayOriginAngle(),
            armed.closeRayDirectionX(), armed.closeRayDirectionY(), armed.closeRayDirectionAngle(),
            armed.closeRayDistance()};
}

// The attack hand-over.

void PlayerAttackCommand::execute() {
    const auto body = playerBodyModel();
    if (!body) return;
    // Attacking gives up the grace that follows a respawn, on which hitCounts() spares a fighter.
    body->playerDying().stopRecentlyRespawned();
    const Weapon* weapon = body->armedImmutable().currentWeapon();
    const AttackType* type = weapon ? weapon->attackType() : nullptr;
    // No weapon, or one without an attack type, is treated as a bullet shot. A type other than
    // melee goes to the projectile command.
    if (type == nullptr)
        commandMapper->execute<PlayerBulletShotCommand>();
    else if (type == &AttackType::MELEE())
        commandMapper->execute<PlayerMeleeAttackFinishCommand>();
    else
        commandMapper->execute<PlayerExplosiveAttackStartCommand>();
}

// A shot.

MovementVo& PlayerBulletShotCommand::createVo() { return *communicatorVoPoolFactory->singleton<BulletShotVo>(); }

// Traces the shot pellet by pellet: a random error is put on the aim, a ray is cast, and what it
// struck decides the end point and the effect. Each pellet is both listed in the request and
// queued on the attackable component, which execute() later tells to carry out the attack.
void PlayerBulletShotCommand::populateVoWithData(MovementVo& movement, PlayerBodyModel& body) {
    PlayerMovementCommand::populateVoWithData(movement, body);
    auto& vo = static_cast<BulletShotVo&>(movement);
    vo.shotVoList.clear();
    // The shot starts as a miss. One pellet that counts on a fighter makes the whole shot a hit,
    // which selects the action id and the byte layout and lets it be sent in an offline mod.
    hit_ = false;
    PlayerArmed& armed = body.playerArmed();
    const ProfileWeaponModel* weapon =
        userModel->currentProfile() ? userModel->currentProfile()->selectedWeaponModel() : nullptr;
    // Without a profile, weapon or spec there are no pellets: the loop is skipped and the record
    // is a miss with an empty list.
    const int pellets = weapon && weapon->spec() ? weapon->spec()->bulletsInShot() : 0;
    vo.firePointX = armed.rayOriginX();
    vo.firePointY = armed.rayOriginY();
    // Half of the missing accuracy, read as degrees and turned into radians: accuracy 100 gives 0,
    // and accuracy 80 gives 10 degrees, about 0.175.
    const double spread = (100 - armed.accuracy()) / 2.0 * pi / 180;
    // Copied first, because commands run inside the loop may re-inject this one and change userId.
    const std::int32_t shooter = *userId;
    for (int i = 0; i < pellets && vo.shotVoList.size() < MAX_PELLETS; ++i) {
        // A record of the pool of 50, handed out in turn: it starts over as a pellet that hit no one.
        std::shared_ptr<ShotVo> record = modelFactory->get<ShotVo>();
        ShotVo& shot = *record;
        shot = ShotVo{};
        bool ragdollHit = false;
        const double u1 = random->next();
        const double u2 = random->next();
        // The draws pull in opposite directions, so the error is (u2 - u1) / 2 of the spread. With
        // a spread of 10 degrees, draws of 0.2 and 0.8 give +3 degrees; draws between 0 and 1 keep
        // it within 5 degrees either way. It has to be set before the cast, which takes its ray
        // from the armed component.
        armed.updateAimErrorAngle((-u1 / 2) * spread + (u2 / 2) * spread);
        commandMapper->execute<PlayerRayCastCommand>(Json{{"userId", shooter}, {"isCloseRay", false}});
        // Ends the pellet at a fixed distance along its ray, for a ray that struck nothing or a
        // fighter that is spared.
        const auto farPoint = [&] {
            const Vector2& p = armed.getRayVecAt(MISS_DISTANCE);
            shot.hitPointX = p.x();
            shot.hitPointY = p.y();
            shot.shotAngle = armed.rayDirectionAngle();
        };
        const WorldPhysicsModel& world = *worldPhysicsModel;
        if (world.rayCastSuccess()) {
            shot.hitPointX = world.rayCollision().x();
            shot.hitPointY = world.rayCollision().y();
            shot.shotAngle = armed.rayDirectionAngle();
            // A fighter is looked for first, then a ragdoll, then a prop. A collision with none of
            // these keeps the collision point and has no further effect.
            if (const auto target = world.collidedUserBodyModelByRay()) {
                const auto shape = world.collidedShapeModelByRay();
                if (hitCounts(*worldRoomModel, *target, shooter)) {
                    hit_ = true;
                    shot.hitUserId = target->userId();
                    const BodyPart* part = shape ? bodyPartOfShape(shape->id()) : nullptr;
                    shot.hitBodyPart = part ? part->id() : 0;
                } else {
                    // Overwrites the collision point, so a pellet on a spared fighter is shown
                    // passing through it.
                    farPoint();
                }
            } else if (const auto part = world.collidedRagDollBodyModelByRay()) {
                part->setImpulse(0, 0, shot.shotAngle, IMPULSE);
                // The end point moves from the collision to the position of the ragdoll part.
                shot.hitPointX = part->positionX();
                shot.hitPointY = part->positionY();
                ragdollHit = true;
            } else if (const auto prop = world.collidedInteractiveBodyModelByRay()) {
                // Taken before attack(), so the push follows this pellet's angle whatever the
                // prop's script does in between.
                const double angle = shot.shotAngle;
                // The prop's script may send requests of its own: this shot's body is written later, whole.
                prop->attack(shooter);
                prop->setImpulse(0, 0, angle, IMPULSE);
            }
        } else {
            farPoint();
        }
        // The list shares the pool's record instead of copying it; execute() empties the list
        // after the send, so that no record is held on to.
        vo.shotVoList.push_back(record);
        body.playerAttackable().pushAttack(shot.hitPointX, shot.hitPointY, shot.shotAngle, ragdollHit);
    }
}

const ByteArrayEx& PlayerBulletShotCommand::voBytes(MovementVo& vo) {
    auto& shot = static_cast<BulletShotVo&>(vo);
    return hit_ ? shot.hitBytes() : shot.missBytes();
}

std::int32_t PlayerBulletShotCommand::getActionId() const {
    return hit_ ? SocketAction::BULLET_SHOT.id() : SocketAction::BULLET_SHOT_MISS.id();
}

// A hit is reported in an offline mod too, while a miss concerns only the other clients and
// follows the movement rule.
bool PlayerBulletShotCommand::actionAllows() const { return hit_ || PlayerMovementCommand::actionAllows(); }

void PlayerBulletShotCommand::execute() {
    const std::int32_t shooter = *userId;
    PlayerMovementCommand::execute();
    // Looked up again, since the base run has released its pointers and a prop's script may have
    // changed the world meanwhile.
    const auto body = worldPhysicsModel->playerBodyObjectByUserId(shooter);
    IUserModel* user = userListModel->get(shooter);
    if (!body || user == nullptr) return;
    if (ProfileModel* profile = user->currentProfile()) {
        if (ProfileWeaponModel* weapon = profile->selectedWeaponModel()) weapon->attack();
    }
    body->playerReloading().setIsReloading(false);
    body->playerAttackable().requestUpdateFirePoint();
    body->playerAttackable().implementAttack();
    // Comes after the pellets are traced, so this shot used the accuracy from before it and only
    // the following one feels the change.
    body->playerArmed().updateAccuracyAccordingAccuracyType();
    communicatorVoPoolFactory->singleton<BulletShotVo>()->shotVoList.clear();
    hit_ = false;
}

// Grenades and projectiles.

void PlayerThrowGrenadeCommand::execute() {
    const auto body = playerBodyModel();
    if (!body) return;
    // Auto-aim is meant for this client's own player under the alternative controls; a bot that
    // throws through the same command has a different user id and gets none.
    const bool own = userModel.get() != nullptr && userModel->id() == *userId;
    mappingData["userId"] = *userId;
    mappingData["considerAutoAim"] = own && settingsModel->alternativeControls();
    // The weapon is an enumeration constant, which a data record cannot carry: it is published for the run.
    // It is taken back however the run ends, so that a later projectile start reads its own weapon.
    struct Published {
        AppFactory& factory;
        Json& data;
        ~Published() {
            factory.unmapValue(typeKey<const Weapon>(), "weapon");
            data.erase("considerAutoAim");
        }
    };
    contextFactory->mapToValue(typeKey<const Weapon>(), Value::ref(Weapon::GRENADE()), "weapon");
    const Published published{*contextFactory, mappingData};
    run<PlayerExplosiveAttackStartCommand>();
}

MovementVo& PlayerExplosiveAttackStartCommand::createVo() {
    return *communicatorVoPoolFactory->singleton<AttackStartVo>();
}

void PlayerExplosiveAttackStartCommand::populateVoWithData(MovementVo& movement, PlayerBodyModel& body) {
    PlayerMovementCommand::populateVoWithData(movement, body);
    auto& vo = static_cast<AttackStartVo&>(movement);
    const PlayerArmed& armed = body.playerArmedImmutable();
    vo.attackPointX = armed.rayOriginX();
    vo.attackPointY = armed.rayOriginY();
    // A local copy, so the correction below changes the throw that is sent and leaves the
    // fighter's own aim angle alone.
    double angle = armed.aimAngle();
    const AttackType* type = weaponUsed_ ? weaponUsed_->attackType() : nullptr;
    if (type == &AttackType::HAND_GRENADE()) {
        // Turns the throw by 30 degrees towards the same vertical side whichever way the fighter
        // faces: 0 becomes -π/6 and π becomes 7π/6, and the sine of both is -0.5.
        if (*considerAutoAim) angle += body.rotatableImmutable().isRotatedLeft() ? pi / 6 : -pi / 6;
        body.playerArmed().setAccuracyFactor(body.crouchingImmutable().isCrouching() ? AccuracyFactor::CROUCH
                                                                                     : AccuracyFactor::STAY);
    }
    vo.attackAngle = angle;
    vo.attackType = type;
    vo.weaponId = weaponUsed_ ? weaponUsed_->id() : 0;
}

std::int32_t PlayerExplosiveAttackStartCommand::getActionId() const { return SocketAction::ATTACK_START.id(); }

void PlayerExplosiveAttackStartCommand::execute() {
    const std::int32_t attacker = *userId;
    const auto body = worldPhysicsModel->playerBodyObjectByUserId(attacker);
    if (!body) return;
    // The record takes its attack point from the ray origin, so the fire point is brought up to
    // date before the record is filled.
    body->playerAttackable().requestUpdateFirePoint();
    // An injected weapon, as for a grenade, goes before the one in hand. The hooks read the choice
    // from weaponUsed_; the local copy is for the steps after the send, when the member has been
    // cleared.
    weaponUsed_ = weapon.get() ? weapon.get() : body->armedImmutable().currentWeapon();
    const Weapon* used = weaponUsed_;
    // Checked before the send, so without an explosive weapon there is no request and no grenade
    // is used up.
    if (used == nullptr || used->attackType() == nullptr) {
        log("PlayerExplosiveAttackStartCommand", "No explosive weapon for user {}", attacker);
        return;
    }
    PlayerMovementCommand::execute();
    weaponUsed_ = nullptr;
    // Grenades are counted in the room player's condition, whereas for other explosive weapons the
    // attack is registered on the selected profile weapon, so each branch updates its own model.
    if (used->attackType() == &AttackType::HAND_GRENADE()) {
        if (auto player = worldRoomModel->getPlayerById(attacker)) {
            ConditionModel& condition = player->conditionModel();
            condition.setTotalGrenades(condition.totalGrenades() - 1);
            logcmd("PlayerExplosiveAttackStartCommand", "Grenades left: {}", condition.totalGrenades());
        }
        body->playerAttackable().throwGrenade();
    } else {
        IUserModel* user = userListModel->get(attacker);
        if (user && user->currentProfile()) {
            if (ProfileWeaponModel* w = user->currentProfile()->selectedWeaponModel()) w->attack();
        }
        body->playerReloading().setIsReloading(false);
        body->playerAttackable().implementAttack();
    }
}

MovementVo& PlayerExplosiveAttackFinishCommand::createVo() {
    return *communicatorVoPoolFactory->singleton<AttackFinishVo>();
}

void PlayerExplosiveAttackFinishCommand::populateVoWithData(MovementVo& movement, PlayerBodyModel& body) {
    PlayerMovementCommand::populateVoWithData(movement, body);
    auto& vo = static_cast<AttackFinishVo&>(movement);
    const auto explosive = worldPhysicsModel->explosiveBodyModelByAttackId(*attackId);
    vo.attackId = *attackId;
    // A projectile that cannot be found gives a null weapon, a point at 0, 0 and no hits. The
    // point is where the projectile is now, not where the fighter stands.
    vo.weapon = explosive ? explosive->weapon() : nullptr;
    vo.attackPointX = explosive ? explosive->positionX() : 0;
    vo.attackPointY = explosive ? explosive->positionY() : 0;
    if (explosive)
        collectExplosionHits(*worldPhysicsModel, *worldRoomModel, *explosive, *modelFactory, vo.explosionVoList);
    else
        vo.explosionVoList.clear();
}

std::int32_t PlayerExplosiveAttackFinishCommand::getActionId() const { return SocketAction::ATTACK_FINISH.id(); }

void PlayerExplosiveAttackFinishCommand::execute() {
    const auto explosive = worldPhysicsModel->explosiveBodyModelByAttackId(*attackId);
    // A projectile already gone, or one without its weapon, cannot be reported.
    if (!explosive || explosive->weapon() == nullptr) {
        log("PlayerExplosiveAttackFinishCommand", "No projectile of attack {}", *attackId);
        return;
    }
    // The checks above come first because the base run would fill and send a record even without a
    // projectile.
    PlayerMovementCommand::execute();
    // The record is kept by the pool, so its hits are dropped once they have been sent.
    communicatorVoPoolFactory->singleton<AttackFinishVo>()->explosionVoList.clear();
}

// Melee and punches.

MovementVo& PlayerMeleeAttackFinishCommand::createVo() {
    return *communicatorVoPoolFactory->singleton<MeleeAttackFinishVo>();
}

void PlayerMeleeAttackFinishCommand::populateVoWithData(MovementVo& movement, PlayerBodyModel& body) {
    PlayerMovementCommand::populateVoWithData(movement, body);
    auto& vo = static_cast<MeleeAttackFinishVo&>(movement);
    vo.meleeHitVoList.clear();
    for (const auto& [id, other] : worldPhysicsModel->userBodyModelMapImmutable()) {
        // Skips the dead and the fighters this client drives, which covers the attacker itself as
        // well as its bots.
        if (!other || other->isDead() || worldPhysicsModel->playerBodyObjectByUserId(id)) continue;
        // The reach is a box around the attacker, not a circle: an offset of 0.9 REACH on both
        // axes hits, although the distance is about 1.27 REACH. No ray is cast, and each fighter
        // inside is listed.
        if (std::abs(other->positionX() - body.positionX()) < REACH &&
            std::abs(other->positionY() - body.positionY()) < REACH)
            vo.meleeHitVoList.push_back({id});
    }
}

std::int32_t PlayerMeleeAttackFinishCommand::getActionId() const { return SocketAction::MELEE_ATTACK_FINISH.id(); }

std::int32_t PlayerUnarmedAttackStartCommand::getActionId() const { return SocketAction::UNARMED_ATTACK_START.id(); }

void PlayerUnarmedAttackStartCommand::execute() {
    const std::int32_t attacker = *userId;
    // The steps after this do not depend on the request going out, so the cool-down starts in an
    // offline mod as well.
    PlayerMovementCommand::execute();
    if (const auto body = worldPhysicsModel->playerBodyObjectByUserId(attacker)) {
        body->playerDying().stopRecentlyRespawned();
        body->playerAttackable().startUnarmedCoolDownDelay();
    }
}

MovementVo& PlayerUnarmedAttackFinishCommand::createVo() {
    return *communicatorVoPoolFactory->singleton<UnarmedAttackFinishVo>();
}

void PlayerUnarmedAttackFinishCommand::populateVoWithData(MovementVo& movement, PlayerBodyModel& body) {
    PlayerMovementCommand::populateVoWithData(movement, body);
    auto& vo = static_cast<UnarmedAttackFinishVo&>(movement);
    vo.hitVoList.clear();
    const WorldPhysicsModel& world = *worldPhysicsModel;
    // Makes no cast of its own but reads the result of the latest one, so the punch's ray has to
    // be cast just before this command runs. At most one fighter is listed, and none if the ray
    // struck something else or hitCounts() spares the target.
    if (const auto target = world.rayCastSuccess() ? world.collidedUserBodyModelByRay() : nullptr) {
        if (hitCounts(*worldRoomModel, *target, body.userId())) vo.hitVoList.push_back({target->userId()});
    }
}

std::int32_t PlayerUnarmedAttackFinishCommand::getActionId() const { return SocketAction::UNARMED_ATTACK_FINISH.id(); }

} // namespace mrv
