/*
 * Applies the server's answers to attacks to the room's users, bodies, ragdolls and props. Each
 * handler first lets HandleMovementCommand read the common head, then reads its own fields
 * strictly in frame order, so even unused values must be read. Hit results pass through
 * applyDamageToUser, which queues the dead; killUsersWithNegativeHP then runs those kills and
 * reads the summary that follows them. Attack effects are mostly limited to fighters driven
 * elsewhere, while health and kills are applied for everyone.
 */
#include "game/commands/game/events/AttackEventCommands.hpp"

#include "devkit/primitives/ByteArrayEx.hpp"
#include "devkit/utils/MathUtils.hpp"
#include "game/commands/game/player/PlayerAttackCommands.hpp"
#include "game/enums/AttackType.hpp"
#include "game/enums/BodyPart.hpp"
#include "game/enums/Mod.hpp"
#include "game/enums/MultiKill.hpp"
#include "game/enums/Weapon.hpp"
#include "game/models/gameItemsSpec/map/MapRecords.hpp"
#include "game/models/profile/ProfileModel.hpp"
#include "game/models/profile/weapon/ProfileWeaponModel.hpp"
#include "game/models/room/WorldRoomModel.hpp"
#include "game/models/room/item/RoomItemModels.hpp"
#include "game/models/room/user/ConditionModel.hpp"
#include "game/models/room/user/RoomUserModel.hpp"
#include "game/models/room/user/StatsModel.hpp"
#include "game/models/user/UserModel.hpp"
#include "game/models/world/WorldPhysicsModel.hpp"
#include "game/models/world/body/explosive/ExplosionHelper.hpp"
#include "game/models/world/body/explosive/ExplosiveBodyModel.hpp"
#include "game/models/world/body/explosive/ExplosiveComponents.hpp"
#include "game/models/world/body/interactive/InteractiveBodyModel.hpp"
#include "game/models/world/body/player/PlayerBodyModel.hpp"
#include "game/models/world/compound/ragdoll/RagdollCompound.hpp"
#include "platform/runtime/Log.hpp"

#include <algorithm>

namespace mrv {

namespace {

constexpr double PELLET_IMPULSE = 200;
constexpr double PROJECTILE_SPIN = 10;

// Turns an unknown id into a BadFrame, so callers get a reference and need no null check.
const BodyPart& bodyPartOf(std::int32_t id) {
    const BodyPart* part = BodyPart::all().findById(id);
    if (!part) throw BadFrame("body part " + std::to_string(id) + " does not exist");
    return *part;
}

} // namespace

// Room for 16 kills avoids reallocating in usual cases; it is not a limit, and clearing the list
// keeps the capacity.
AbstractHandleAttackResponseCommand::AbstractHandleAttackResponseCommand() { usersToKillList_.reserve(16); }

void AbstractHandleAttackResponseCommand::execute() {
    HandleMovementCommand::execute();
    // Clearing after the whole answer keeps kills queued by a frame that stopped midway from
    // running with the next one.
    usersToKillList_.clear();
}

// The server sends the health that remains, not the damage, so the damage is the difference from
// the health known here. A victim at 100 hit by two pellets reporting 70 and 40 takes 30 twice.
// The result must be applied in frame order for these differences to come out right.
void AbstractHandleAttackResponseCommand::applyDamageToUser(const Weapon* weapon, double damagePointX,
                                                            double damagePointY, double hitPointX, double hitPointY,
                                                            double shotAngle, std::int32_t hitUserId,
                                                            const BodyPart& hitBodyPart, std::int32_t hitUserHP,
                                                            std::int32_t hitUserArmor, std::int32_t hitUserDeaths,
                                                            bool isCriticalHit) {
    const auto user = worldRoomModel->getUserById(hitUserId);
    if (!user || user->conditionModelImmutable().isDead()) return;
    ConditionModel& condition = user->conditionModel();
    const std::int32_t damage = condition.health() - hitUserHP;
    // A result that does not lower the health, such as a repeated one, is dropped whole: armour
    // and deaths stay as they were too.
    if (damage <= 0) return;
    user->statsModel().setDeaths(hitUserDeaths);
    condition.setLatestHitIsCritical(isCriticalHit);
    condition.setArmor(hitUserArmor);
    // Health is set last, so whatever reacts to its change finds the deaths, the critical flag and
    // the armour already updated.
    condition.setHealth(hitUserHP);
    const auto victim = worldPhysicsModel->userBodyObjectByUserId(hitUserId);
    // The body may be missing while the user is in the room. The health is still applied and the
    // death still queued; only the effects on the body are left out.
    if (victim)
        victim->suffering().setIsDamaged(&hitBodyPart, damagePointX, damagePointY,
                                         weapon ? weapon->attackType() : nullptr, shotAngle, userBody_, damage,
                                         isCriticalHit);
    // A victim is queued once at most, however many results of the same answer report zero health.
    if (hitUserHP > 0 || listContainsKilledUser(hitUserId)) return;
    if (victim) {
        victim->moving().updateSpeedFactor();
        victim->climbable().updateSpeedFactor();
    }
    KillUserVo& kill = usersToKillList_.emplace_back();
    kill.deadUserId = hitUserId;
    kill.killerUserId = userId_;
    kill.bodyPartId = hitBodyPart.id();
    kill.attackAngle = shotAngle;
    // The kill keeps the hit point, not the damage point. For a bullet the two are the same; for
    // short results the hit point is where the blow came from, the burst or the attacker.
    kill.attackX = hitPointX;
    kill.attackY = hitPointY;
    kill.weapon = weapon;
    kill.isCritical = isCriticalHit;
}

bool AbstractHandleAttackResponseCommand::listContainsKilledUser(std::int32_t userId) const {
    return std::any_of(usersToKillList_.begin(), usersToKillList_.end(),
                       [userId](const KillUserVo& kill) { return kill.deadUserId == userId; });
}

// Must run after all hit results of the answer are applied, since an empty queue is taken to mean
// that no summary follows. The kills run before the summary is read, so a summary cut short does
// not keep the victims alive.
void AbstractHandleAttackResponseCommand::killUsersWithNegativeHP() {
    if (usersToKillList_.empty()) return;
    for (const KillUserVo& kill : usersToKillList_)
        if (commandMapper) commandMapper->execute<KillUserCommand>(kill.data());

    // These reads follow the frame's layout. The three discarded integers have to be consumed to
    // reach the team scores behind them.
    const std::int32_t killingSpree = readByte();
    const std::int32_t multiKillId = readByte();
    const std::int32_t frags = readInt();
    const std::int32_t exp = readInt();
    const std::int32_t silver = readInt();
    readInt(); // next level's experience
    readInt(); // level
    readInt(); // score
    const std::int32_t teamScore1 = readInt();
    const std::int32_t teamScore2 = readInt();
    // The team scores are set outside the killer's block, so they count even when the killer is no
    // longer in the room.
    worldRoomModel->setTeamScore_1(teamScore1);
    worldRoomModel->setTeamScore_2(teamScore2);

    // An unknown id yields null here and is reported only at the end, after the scores and the
    // killer's stats have been applied.
    const MultiKill* multiKill = MultiKill::all().findById(multiKillId);
    if (const auto killer = worldRoomModel->getUserById(userId_)) {
        killer->statsModel().setFrags(frags);
        killer->statsModel().setKillingSpree(killingSpree);
        ConditionModel& condition = killer->conditionModel();
        condition.setExp(exp);
        if (multiKill) condition.setMultiKill(multiKill);
        condition.setSilver(silver, true);

        const KillUserVo& last = usersToKillList_.back();
        const Mod* mod = appModel->selectedMod();
        UserModel* local = userListModel->get(userId_);
        // Weapon kills are counted only in the career, for a user in the local list who owns the
        // weapon. An attack that also killed its attacker adds nothing, nor does one without a
        // weapon, such as an exploding prop.
        if (mod && mod->isCareer() && local && !listContainsKilledUser(userId_) && last.weapon) {
            ProfileModel* profile = local->currentProfile();
            if (ProfileWeaponModel* owned = profile ? profile->getWeaponById(last.weapon->id()) : nullptr)
                owned->setKills(owned->kills() + 1);
        }
    }
    if (!multiKill) throw BadFrame("multi-kill " + std::to_string(multiKillId) + " does not exist");
}

// Each entry is read in full before it can be skipped, so that the next one starts at the right
// place.
void AbstractHandleAttackResponseCommand::readAndApplyShortHitResults(const Weapon* weapon, double fromX,
                                                                      double fromY) {
    const std::int32_t count = readByte();
    for (std::int32_t i = 0; i < count; ++i) {
        const std::int32_t hitUserId = readInt();
        const std::int32_t health = readInt();
        const std::int32_t armor = readInt();
        const std::int32_t deaths = readInt();
        const bool critical = readByte() == 1;
        if (hitUserId == -1) continue;
        const auto victim = worldPhysicsModel->userBodyObjectByUserId(hitUserId);
        // Angle and damage point are taken from the victim's body, so a result for a user without
        // one cannot be applied here.
        if (!victim) continue;
        const double angle = MathUtils::calculateAngle(victim->positionX(), victim->positionY(), fromX, fromY);
        applyDamageToUser(weapon, victim->worldCenterOfMassX(), victim->worldCenterOfMassY(), fromX, fromY, angle,
                          hitUserId, BodyPart::TORSO, health, armor, deaths, critical);
    }
}

// Fixes the order of a shot's answer and leaves the parts that differ to virtual steps: the data
// before the pellets, each pellet, and what follows them. The hit variant overrides all three.
void HandleBulletShotMissResponseCommand::readAndApplyResponse() {
    HandleMovementCommand::readAndApplyResponse();
    // This answer may carry no weapon, so the one from an earlier run is forgotten before the data
    // is read.
    weapon_ = nullptr;
    readBulletShotData();
    const bool local = isLocallyControlled();
    if (!local) {
        userBody_->attackable().requestUpdateFirePoint();
        userBody_->reloading().setIsReloading(false);
    }
    for (int i = 0; i < pelletCount_; ++i)
        readBulletShotResponseAndPushAttack(local);
    // Pellets are collected one by one and played as a single attack: a shot with five pellets
    // calls pushAttack five times and implementAttack once.
    if (!local) userBody_->attackable().implementAttack();
    afterPellets();
}

void HandleBulletShotMissResponseCommand::readBulletShotData() { pelletCount_ = readByte(); }

// The point and angle are read before the local check because they are in the frame either way,
// and the hit variant uses them afterwards for the damage.
void HandleBulletShotMissResponseCommand::readBulletShotResponseAndPushAttack(bool isLocallyControlled) {
    hitPointX_ = readFloat();
    hitPointY_ = readFloat();
    shotAngle_ = readFloat();
    if (isLocallyControlled) return;
    bool ragdollHit = false;
    // The ray cast leaves its result in the world model, so it has to be read before another cast
    // replaces it.
    runFeatureCommand(commandMapper.get(), classKey<UserRayCastCommand>(), Json{{"userId", userId_}});
    WorldPhysicsModel& world = *worldPhysicsModel;
    if (world.rayCastSuccess()) {
        if (const auto ragdollBody = world.collidedRagDollBodyModelByRay()) {
            ragdollBody->setImpulse(0, 0, shotAngle_, PELLET_IMPULSE);
            // A ragdoll takes precedence over a prop and moves the hit point to its own position.
            // The hit variant then applies its damage with that moved point; a prop leaves the
            // server's point unchanged.
            hitPointX_ = ragdollBody->positionX();
            hitPointY_ = ragdollBody->positionY();
            ragdollHit = true;
        } else if (const auto prop = world.collidedInteractiveBodyModelByRay()) {
            prop->setImpulse(0, 0, shotAngle_, PELLET_IMPULSE);
        }
    }
    userBody_->attackable().pushAttack(hitPointX_, hitPointY_, shotAngle_, ragdollHit);
}

// Reads the fields that the miss answer lacks, then lets the base read the pellet count, which
// comes last before the pellets.
void HandleBulletShotResponseCommand::readBulletShotData() {
    readFloat(); // fire point x
    readFloat(); // fire point y
    weapon_ = Weapon::fromId(readInt());
    HandleBulletShotMissResponseCommand::readBulletShotData();
}

// The hit result directly follows the pellet's point and angle, so the base has to read those
// first.
void HandleBulletShotResponseCommand::readBulletShotResponseAndPushAttack(bool isLocallyControlled) {
    HandleBulletShotMissResponseCommand::readBulletShotResponseAndPushAttack(isLocallyControlled);
    const std::int32_t hitUserId = readInt();
    // A pellet that hit nobody carries body part 0: only a hit names a real part.
    const std::int32_t partId = readByte();
    const std::int32_t health = readInt();
    const std::int32_t armor = readInt();
    const std::int32_t deaths = readInt();
    const bool critical = readByte() == 1;
    // The body part is looked up only inside this branch, because the lookup throws for an id that
    // does not exist.
    if (hitUserId != -1)
        applyDamageToUser(weapon_, hitPointX_, hitPointY_, hitPointX_, hitPointY_, shotAngle_, hitUserId,
                          bodyPartOf(partId), health, armor, deaths, critical);
}

// Sets up a pooled body as the projectile. Without a weapon that has an attack type, or without an
// idle body, no projectile flies, but the later finish answer still applies its damage.
void HandleExplosiveAttackStartResponseCommand::readAndApplyResponse() {
    HandleMovementCommand::readAndApplyResponse();
    const double x = readFloat();
    const double y = readFloat();
    const double angle = readFloat();
    readByte(); // attack type, also known from the weapon
    const std::int32_t attackId = readInt();
    const std::int32_t weaponId = readInt();
    const Weapon* weapon = Weapon::fromId(weaponId);
    const AttackType* type = weapon ? weapon->attackType() : nullptr;
    if (!type) {
        log("HandleExplosiveAttackStartResponseCommand", "Weapon {} throws nothing; attack {} dropped", weaponId,
            attackId);
        return;
    }
    const auto projectile = worldPhysicsModel->idleExplosiveBodyModel();
    if (!projectile) {
        log("HandleExplosiveAttackStartResponseCommand", "No projectile body for attack {}", attackId);
        return;
    }
    const bool local = isLocallyControlled();
    // A rocket keeps pointing along its launch angle; other projectiles may turn and get a
    // starting spin.
    const bool spins = type != &AttackType::ROCKET();
    projectile->setPositionXY(x, y);
    projectile->setImpulse(0, 0, angle, type->flySpeed());
    // The finish answer finds this body again by its attack id.
    projectile->setAttackId(attackId);
    projectile->setWeapon(weapon);
    // The component has to be chosen before playerExplosive is used below. Only the attacker's own
    // client starts the explosion delay here; on the others the finish answer makes the projectile
    // burst.
    projectile->setExplosiveComponentImplementation(local ? ExplosiveBodyModel::ComponentKind::PlayerExplosive
                                                          : ExplosiveBodyModel::ComponentKind::Explosive);
    projectile->setAllowRotation(spins);
    projectile->setRotation(angle);
    projectile->setAttackerId(userId_);
    projectile->setAttackerTeam(userBody_->team());
    if (spins) projectile->setAngularVelocity(PROJECTILE_SPIN);
    // The body enters the space once its position, impulse, rotation and owner are set, so no
    // physics step sees it with values from its previous use.
    worldPhysicsModel->addExplosiveBodyObjectToSpace(*projectile);
    if (local) {
        projectile->playerExplosive().startExplosionDelay(userId_);
    } else if (type == &AttackType::HAND_GRENADE()) {
        userBody_->attackable().throwGrenade();
    } else {
        userBody_->reloading().setIsReloading(false);
        userBody_->attackable().implementAttack();
    }
}

void HandleExplosiveAttackFinishResponseCommand::readAndApplyResponse() {
    HandleMovementCommand::readAndApplyResponse();
    readByte(); // attack type
    const std::int32_t attackId = readInt();
    const Weapon* weapon = Weapon::fromId(readInt());
    const double x = readFloat();
    const double y = readFloat();
    // The projectile can be missing, for example when no idle body was left at the start. Pushes,
    // damage and kills therefore come first, and only the burst itself depends on it.
    const auto projectile = worldPhysicsModel->explosiveBodyModelByAttackId(attackId);
    ExplosionHelper::applyImpulseToInteractiveObjects(x, y, worldPhysicsModel->interactiveBodyObjectList(), userId_);
    ExplosionHelper::applyImpulseToRagDolls(x, y, worldPhysicsModel->ragDollCompoundMap(), impulse_);
    readAndApplyShortHitResults(weapon, x, y);
    killUsersWithNegativeHP();
    if (!projectile) return;
    projectile->activeExplosiveComponent().explode();
    // A projectile launched for a remote fighter is put back and taken out of the space here; a
    // local fighter's projectile is only told to explode.
    if (!isLocallyControlled()) {
        projectile->resetPositionToInitial();
        worldPhysicsModel->removeExplosiveBodyObjectFromSpace(*projectile);
    }
}

void HandleUnarmedAttackStartCommand::readAndApplyResponse() {
    HandleMovementCommand::readAndApplyResponse();
    userBody_->attackable().implementUnarmedAttack();
}

void HandleUnarmedAttackFinishResponseCommand::readAndApplyResponse() {
    HandleMovementCommand::readAndApplyResponse();
    // No weapon is read from the frame, so the punch is supplied here, with the attacker's
    // position as the source of the blow.
    readAndApplyShortHitResults(&Weapon::PUNCH(), userBody_->positionX(), userBody_->positionY());
    killUsersWithNegativeHP();
}

void HandleMeleeAttackFinishResponseCommand::readAndApplyResponse() {
    HandleMovementCommand::readAndApplyResponse();
    // No weapon is read here either: a melee hit is credited to the machete, which is also the
    // weapon whose career kills go up.
    readAndApplyShortHitResults(&Weapon::MACHETE(), userBody_->positionX(), userBody_->positionY());
    killUsersWithNegativeHP();
}

void HandleExplodeInteractiveObjectResponseCommand::readAndApplyResponse() {
    HandleMovementCommand::readAndApplyResponse();
    const std::string objectId = readUTF();
    const double x = readFloat();
    const double y = readFloat();
    const auto prop = worldPhysicsModel->interactiveBodyObjectById(objectId);
    if (!prop) return;
    // The prop's own id goes along so that the burst pushes the other props and not the one
    // exploding.
    ExplosionHelper::applyImpulseToInteractiveObjects(x, y, worldPhysicsModel->interactiveBodyObjectList(), userId_,
                                                      objectId);
    ExplosionHelper::applyImpulseToRagDolls(x, y, worldPhysicsModel->ragDollCompoundMap(), impulse_);
    // With no weapon the victims get no attack type and no career weapon is credited, though the
    // kill summary still goes to the user named in the head.
    readAndApplyShortHitResults(nullptr, x, y);
    killUsersWithNegativeHP();
    const auto record = worldRoomModel->getInterObjectByPointId(prop->respawnPointId());
    if (!record) return;
    // The time left is set before the timer starts. A record without a spec starts with the time
    // it already holds.
    if (record->spec()) record->setRespawnTimeLeft(record->spec()->respawnTime());
    record->startRespawnTimer();
}

} // namespace mrv
