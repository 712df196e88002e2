/*
 * Decodes the server's per-user answers and applies them to the physics body, the room record and,
 * for users with a local account, the profile. HandleMovementCommand fixes the path for movement
 * frames: execute() finds the bodies, readAndApplyResponse() reads and applies the block, and
 * handleAction() sets the motion; derived handlers replace single steps. The standalone handlers
 * finish reading before they change anything, so a short frame is logged and has no effect.
 * Follow-up player commands go through runForUser(), and the last two handlers react to app
 * messages instead of frames.
 */
#include "game/commands/game/events/MovementEventCommands.hpp"

#include "devkit/primitives/ByteArrayEx.hpp"
#include "game/commands/game/events/KillUserCommand.hpp"
#include "game/commands/game/player/PlayerActionCommands.hpp"
#include "game/commands/game/player/PlayerItemCommands.hpp"
#include "game/commands/game/player/RoomRequestCommands.hpp"
#include "game/enums/BodyPart.hpp"
#include "game/enums/GameType.hpp"
#include "game/enums/ItemEnums.hpp"
#include "game/enums/Weapon.hpp"
#include "game/models/communicators/socket/SocketAction.hpp"
#include "game/models/gameItemsSpec/ItemSpecRecords.hpp"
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
#include "game/models/world/body/player/PlayerBodyModel.hpp"
#include "game/models/world/vertex/VertexModel.hpp"
#include "platform/runtime/Log.hpp"

#include <cmath>
#include <limits>

namespace mrv {

namespace {

// NaN stands for "no value" in hit data, because 0 is a valid coordinate and angle.
constexpr double noPoint = std::numeric_limits<double>::quiet_NaN();

bool isCrouchAction(std::int32_t id) {
    return id == SocketAction::CROUCH.id() || id == SocketAction::CROUCH_LEFT.id() ||
           id == SocketAction::CROUCH_RIGHT.id();
}

/// Runs a player command with the user's id and, where given, more data.
void runForUser(ICommandMapper* mapper, TypeKey command, std::int32_t userId, Json more = Json::object()) {
    // The id is written last, so it replaces any userId already present in the extra data.
    more["userId"] = userId;
    runFeatureCommand(mapper, command, Value(std::move(more)));
}

} // namespace

// Returns false without running anything when there is no mapper or the command's type is
// incomplete in this build. A handler can therefore request a command that the build does not
// contain.
bool runFeatureCommand(ICommandMapper* mapper, TypeKey command, const Value& data) {
    if (!mapper) return false;
    if (!command->complete) {
        log("GameEvents", "{} is not part of this build; skipped", command->displayName());
        return false;
    }
    return mapper->executeCommand(command, data);
}

// Converts milliseconds to seconds, so 2500 becomes 2.5. An id missing from the catalogue is
// logged and gives 0, which lets the weapon change go on.
double HandleChangeWeaponCommand::catalogueReloadSeconds(std::int32_t weaponId) const {
    try {
        return gameItemsSpecModel->getWeaponSpecById(weaponId)->reloadTime() / 1000.0;
    } catch (const std::out_of_range& e) {
        log("HandleChangeWeaponCommand", "{}", e.what());
        return 0;
    }
}

void HandleMovementCommand::execute() {
    try {
        // The user id leads each frame of this family. It and both bodies are kept in members so
        // that overriding readers can use them without another lookup.
        userId_ = readInt();
        userBody_ = worldPhysicsModel->userBodyObjectByUserId(userId_);
        playerBody_ = worldPhysicsModel->playerBodyObjectByUserId(userId_);
        // A frame for a user without a body is skipped unread, unless the handler overrides
        // readsWithoutBody(). The prop handlers do so, since their change concerns a prop and not
        // the sender.
        if (userBody_ || readsWithoutBody()) readAndApplyResponse();
    } catch (const ByteBufferError& e) {
        log("HandleMovementCommand", "Answer {} of user {} ends early: {}", responseActionId(), userId_, e.what());
    } catch (const BadFrame& e) {
        log("HandleMovementCommand", "Answer {} of user {} dropped: {}", responseActionId(), userId_, e.what());
    }
    // Both catch blocks fall through to here, so the command does not hold on to a body after a
    // bad frame.
    userBody_.reset();
    playerBody_.reset();
}

void HandleMovementCommand::readAndApplyResponse() {
    // The block is read even when it will not be applied, because derived handlers go on reading
    // the fields behind it.
    readMovementBlock();
    // A locally controlled fighter is already ahead of its own echo, and applying it would put the
    // fighter back to an earlier position. A null body gets this far only in handlers that read
    // without one.
    if (!userBody_ || isLocallyControlled()) return;
    applyMovementBlock();
    handleAction(responseActionId());
}

void HandleMovementCommand::readMovementBlock() {
    // Facing is coded the other way round from the two flags at the end of the block: 0 means
    // left, while climbing and crouching are true at 1.
    block_.faceLeft = readByte() == 0;
    block_.aimAngle = readFloat();
    block_.x = readFloat();
    block_.y = readFloat();
    block_.vx = readFloat();
    block_.vy = readFloat();
    block_.climbing = readByte() == 1;
    block_.crouching = readByte() == 1;
}

// Sets only facing, aim, position and velocity. Running, climbing and crouching follow from the
// action id in handleAction().
void HandleMovementCommand::applyMovementBlock() {
    UserBodyModel& body = *userBody_;
    body.rotatable().setIsRotatedLeft(block_.faceLeft);
    body.armed().setAimAngle(block_.aimAngle);
    body.setPositionXY(block_.x, block_.y);
    body.setVelocityXY(block_.vx, block_.vy);
}

// Needs a non-null userBody_, which readAndApplyResponse() has checked. Handlers whose frame
// implies no change of motion override this with an empty body.
void HandleMovementCommand::handleAction(std::int32_t id) {
    // NOTIFY leaves before the crouch check at the end, so a plain position echo does not make a
    // crouching fighter stand up.
    if (id == SocketAction::NOTIFY.id()) return;
    UserBodyModel& body = *userBody_;
    if (id == SocketAction::STAY.id()) {
        body.moving().stopHorizontal();
    } else if (id == SocketAction::RUN_LEFT.id()) {
        body.moving().runLeft();
    } else if (id == SocketAction::RUN_RIGHT.id()) {
        body.moving().runRight();
    } else if (id == SocketAction::CROUCH.id()) {
        body.moving().stopHorizontal();
        body.climbable().stopClimbing();
    } else if (id == SocketAction::CROUCH_LEFT.id()) {
        body.moving().crouchLeft();
    } else if (id == SocketAction::CROUCH_RIGHT.id()) {
        body.moving().crouchRight();
    } else if (id == SocketAction::JUMP.id()) {
        body.climbable().stopClimbing();
        body.jumpable().jump();
        body.crouching().stop();
        body.moving().stopHorizontal();
    } else if (id == SocketAction::CLIMB.id()) {
        body.crouching().stop();
        body.climbable().startClimbing();
        body.climbable().stopVertical();
    } else if (id == SocketAction::CLIMB_UP.id()) {
        body.climbable().climbUp();
    } else if (id == SocketAction::CLIMB_DOWN.id()) {
        body.climbable().climbDown();
    }
    // Brings the crouch state in line with the action, calling start() or stop() only on a real
    // change. RUN_LEFT ends a crouch, CROUCH_LEFT from standing begins one, and a repeated CROUCH
    // changes nothing. An id that matched no branch above also ends a crouch.
    const bool crouchAction = isCrouchAction(id);
    if (body.crouching().isCrouching() && !crouchAction)
        body.crouching().stop();
    else if (!body.crouching().isCrouching() && crouchAction)
        body.crouching().start();
}

void HandleHealthUpdateResponseCommand::execute() {
    try {
        const std::int32_t sourceId = readInt();
        const auto source = worldPhysicsModel->userBodyObjectByUserId(sourceId);
        // The first id is the source of the change and the second the user it hits. Without a body
        // for the source the whole update is dropped.
        if (!source) return;
        const std::int32_t hitUserId = readInt();
        const std::int32_t health = readInt();
        const std::int32_t armor = readInt();
        const std::int32_t deaths = readInt();
        const bool critical = readByte() == 1;
        const auto user = worldRoomModel->getUserById(hitUserId);
        // A late update for a dead user must not lower health again or start a second kill.
        // KillUserCommand sets this mark and HandleRespawnCommand clears it.
        if (!user || user->conditionModelImmutable().isDead()) return;
        ConditionModel& condition = user->conditionModel();
        // Taken before setHealth() below overwrites the old value: from 80 to 55 the damage is 25,
        // and a rise in health gives a negative number.
        const std::int32_t damage = condition.health() - health;
        user->statsModel().setDeaths(deaths);
        condition.setLatestHitIsCritical(critical);
        condition.setArmor(armor);
        condition.setHealth(health);
        const auto hitBody = worldPhysicsModel->userBodyObjectByUserId(hitUserId);
        if (hitBody)
            hitBody->suffering().setIsDamaged(&BodyPart::TORSO, noPoint, noPoint, nullptr, noPoint, source, damage,
                                              critical);
        // The body is tested here because KillUserCommand needs one to work on.
        if (health <= 0 && hitBody && commandMapper) {
            KillUserVo kill;
            kill.deadUserId = hitUserId;
            // The victim is entered as its own killer, so the feed treats the death as a suicide.
            // The attack point stays at 0, 0, which means the ragdoll gets no push.
            kill.killerUserId = hitUserId;
            kill.bodyPartId = BodyPart::TORSO.id();
            kill.isCritical = critical;
            commandMapper->execute<KillUserCommand>(kill.data());
        }
    } catch (const ByteBufferError& e) {
        log("HandleHealthUpdateResponseCommand", "Health update ends early: {}", e.what());
    }
}

void HandleRespawnCommand::execute() {
    std::int32_t userId = 0, point = 0;
    try {
        userId = readInt();
        point = readByte();
    } catch (const ByteBufferError& e) {
        log("HandleRespawnCommand", "Respawn answer ends early: {}", e.what());
        return;
    }
    const auto user = worldRoomModel->getUserById(userId);
    if (!user) return;
    ConditionModel& condition = user->conditionModel();
    // Works for any user in the room: condition first, then the body's return to the space, then
    // loadout and stake for those they concern, and the body's pose and position last. A user
    // without a body still gets the condition reset.
    condition.setArmor(condition.maxArmor());
    condition.setHealth(condition.maxHealth());
    condition.setIsDead(false);

    const auto body = worldPhysicsModel->userBodyObjectByUserId(userId);
    std::shared_ptr<VertexModel> respawnPoint;
    if (body) {
        // The point number is part of the vertex name, so 3 looks up "user_3".
        respawnPoint = worldPhysicsModel->userRespawnPointById("user_" + std::to_string(point));
        if (!respawnPoint) log("HandleRespawnCommand", "No respawn point user_{}; user {} stays put", point, userId);
        worldPhysicsModel->addBodyObjectToSpace(*body);
    }
    // Grenades, killing spree and weapons are reset only for a user found in userListModel; other
    // users in the room skip this part.
    if (UserModel* local = userListModel->get(userId)) {
        condition.setTotalGrenades(0);
        user->statsModel().setKillingSpree(0);
        if (ProfileModel* profile = local->currentProfile()) {
            // Map weapons are taken away before the equipped ones are reset, and the result tells
            // whether the loadout changed.
            const bool removed = profile->removeCollectedOnMapWeapons();
            profile->resetEquippedWeapons();
            // Read before setIsDead(false) and stopRecentlyRespawned() touch the dying state
            // further down.
            const bool first = body && body->dyingImmutable().isFirstRespawn();
            // The selected weapon is sent again only if map weapons were lost or this is the first
            // respawn. It is forced, since its id may equal the one already in hand.
            if ((removed || first) && profile->selectedWeaponModelImmutable())
                runForUser(commandMapper.get(), classKey<PlayerChangeWeaponCommand>(), userId,
                           Json{{"weaponId", profile->selectedWeaponModelImmutable()->id()}, {"force", true}});
        }
    }
    // The mark is cleared for whichever user respawns, so the stake is taken off once. The money
    // is adjusted for the local user only: 500 silver with a stake of 100 shows 400 in the room,
    // and the account model is not changed here.
    if (user->isFirstContestRespawn() && worldRoomModel->isContest()) {
        user->setIsFirstContestRespawn(false);
        if (userId == userModel->id()) {
            condition.setSilver(userModel->silver() - worldRoomModel->stakeSilver(), false);
            condition.setGold(userModel->gold() - worldRoomModel->stakeGold(), false);
        }
    }
    if (body) {
        body->jumpable().setIsJumping(false);
        body->crouching().stop();
        body->dying().setIsDead(false);
        // In a MISSION each user except id 1 leaves the recently respawned state at once.
        if (worldRoomModel->gameType() == &GameType::MISSION && userId != 1) body->dying().stopRecentlyRespawned();
        // Without a point the body is not moved here. KillUserCommand had already put it back to
        // its initial position when the fighter died.
        if (respawnPoint) body->setPositionXY(respawnPoint->x(), respawnPoint->y());
    }
    // NOTIFY is used because it asks for no motion: handleAction() returns on it at once.
    runForUser(commandMapper.get(), classKey<PlayerMovementCommand>(), userId,
               Json{{"actionId", SocketAction::NOTIFY.id()}});
}

void HandleReloadResponseCommand::execute() {
    std::int32_t userId = 0;
    try {
        userId = readInt();
    } catch (const ByteBufferError& e) {
        log("HandleReloadResponseCommand", "Reload answer ends early: {}", e.what());
        return;
    }
    const auto body = worldPhysicsModel->userBodyObjectByUserId(userId);
    if (!body) return;
    // A fighter without a player body is marked as reloading by this answer; for a player body the
    // mark is left as it is. Both then start the delay that the last weapon change set.
    if (!worldPhysicsModel->playerBodyObjectByUserId(userId)) body->reloading().setIsReloading(true);
    body->reloading().startReloadDelay();
}

void HandleChangeWeaponCommand::execute() {
    std::int32_t userId = 0, weaponId = 0;
    try {
        userId = readInt();
        weaponId = readInt();
    } catch (const ByteBufferError& e) {
        log("HandleChangeWeaponCommand", "Weapon change ends early: {}", e.what());
        return;
    }
    const auto user = worldRoomModel->getUserById(userId);
    if (!user) return;
    // Stored before the body is looked up, so the room record follows the change even for a user
    // who has no body yet.
    user->conditionModel().setCurrentWeaponId(weaponId);
    const auto body = worldPhysicsModel->userBodyObjectByUserId(userId);
    if (!body) return;
    // With an unknown id the body keeps the weapon it had, although the room record already holds
    // the new id.
    if (const Weapon* weapon = Weapon::fromId(weaponId))
        body->armed().setCurrentWeapon(weapon);
    else
        log("HandleChangeWeaponCommand", "User {} changed to weapon {}, which does not exist", userId, weaponId);
    const auto player = worldPhysicsModel->playerBodyObjectByUserId(userId);
    UserModel* local = userListModel->get(userId);
    // The profile is taken only when a player body exists too, which is why the branch below can
    // use player without testing it.
    ProfileModel* profile = local && player ? local->currentProfile() : nullptr;
    // A weapon outside the equipped ones (and every weapon of a remote fighter) reloads in the catalogue's time.
    double reloadTime = catalogueReloadSeconds(weaponId);
    if (profile) {
        // The selection has to come first, since the cool-down and spread below are read from the
        // selected weapon. A shot interval of 250 ms becomes 0.25 s.
        profile->setSelectedWeaponById(weaponId);
        if (const ProfileWeaponModel* selected = profile->selectedWeaponModelImmutable()) {
            player->attackable().setWeaponCoolDownTime(selected->fullShotInterval() / 1000.0);
            player->playerArmed().setMinAccuracyValue(profile->getWeaponFullSpread(*selected));
            // Must follow setMinAccuracyValue(), or the accuracy would go to the previous weapon's
            // minimum.
            player->playerArmed().setAccuracyToMin();
        }
        if (const ProfileWeaponModel* equipped = profile->getEquippedWeaponById(weaponId))
            reloadTime = equipped->fullReloadTime() / 1000.0;
    } else {
        // A fighter without a local profile has its reload mark cleared, so a reload begun with
        // the old weapon does not carry over to the new one.
        body->reloading().setIsReloading(false);
    }
    body->reloading().setReloadDelay(reloadTime);
}

void HandleUnequipWeaponCommand::execute() {
    std::int32_t userId = 0, weaponId = 0;
    try {
        userId = readInt();
        weaponId = readInt();
    } catch (const ByteBufferError& e) {
        log("HandleUnequipWeaponCommand", "Weapon removal ends early: {}", e.what());
        return;
    }
    UserModel* local = userListModel->get(userId);
    const auto player = worldPhysicsModel->playerBodyObjectByUserId(userId);
    ProfileModel* profile = local ? local->currentProfile() : nullptr;
    if (!profile || !player) return;
    // The weapon is removed before the selection is read, so the steps below work with what the
    // profile has selected after the loss.
    profile->unEquipWeaponDuringMapSession(weaponId);
    const ProfileWeaponModel* selected = profile->selectedWeaponModelImmutable();
    // An id of 0 in the room record means that no weapon is selected.
    if (const auto user = worldRoomModel->getUserById(userId))
        user->conditionModel().setCurrentWeaponId(selected ? selected->id() : 0);
    if (!selected) {
        log("HandleUnequipWeaponCommand", "User {} has no weapon left after losing {}", userId, weaponId);
        return;
    }
    // From here the steps match those of a weapon change, because losing a weapon can leave a
    // different one in hand.
    player->reloading().setReloadDelay(selected->fullReloadTime() / 1000.0);
    if (const Weapon* weapon = Weapon::fromId(selected->id())) player->armed().setCurrentWeapon(weapon);
    player->attackable().setWeaponCoolDownTime(selected->fullShotInterval() / 1000.0);
    player->playerArmed().setMinAccuracyValue(profile->getWeaponFullSpread(*selected));
    player->playerArmed().setAccuracyToMin();
}

void HandleMapItemPickedCommand::execute() {
    std::int32_t userId = 0, pointId = 0, pickedId = 0, nextId = 0, grenades = 0, health = 0, weaponId = 0,
                 totalAmmo = 0;
    std::int32_t times[4] = {};
    try {
        userId = readInt();
        pointId = readByte();
        pickedId = readByte();
        nextId = readByte();
        grenades = readInt();
        health = readInt();
        weaponId = readInt();
        totalAmmo = readInt();
        for (std::int32_t& t : times)
            t = readInt();
    } catch (const ByteBufferError& e) {
        log("HandleMapItemPickedCommand", "Pick-up answer ends early: {}", e.what());
        return;
    }
    const auto body = worldPhysicsModel->userBodyObjectByUserId(userId);
    const auto user = worldRoomModel->getUserById(userId);
    if (!body || !user) return;
    // An unknown type skips the effect only. The item at the point is still given its next type
    // and its timer.
    const MapItemType* picked = MapItemType::all().findById(pickedId);
    if (!picked) {
        log("HandleMapItemPickedCommand", "Unknown picked item type {}", pickedId);
    } else {
        body->collecting().setItemCollected(picked);
        ConditionModel& condition = user->conditionModel();
        UserModel* local = userListModel->get(userId);
        ProfileModel* profile = local ? local->currentProfile() : nullptr;
        // The binding fixes the wire order of the four times: damage, defence, invisibility,
        // speed.
        const auto [damageTime, defenceTime, invisibilityTime, speedTime] = times;
        if (picked == &MapItemType::MEDKIT) {
            // The server sends the resulting health and not the amount gained, so it replaces the
            // old value. Grenades are handled the same way.
            condition.setHealth(health);
        } else if (picked == &MapItemType::GRENADE) {
            condition.setTotalGrenades(grenades);
        } else if (picked == &MapItemType::POWER_UP_DAMAGE) {
            condition.setActiveItemType(*picked, damageTime);
        } else if (picked == &MapItemType::POWER_UP_DEFENCE) {
            condition.setActiveItemType(*picked, defenceTime);
        } else if (picked == &MapItemType::POWER_UP_INVISIBILITY) {
            condition.setActiveItemType(*picked, invisibilityTime);
        } else if (picked == &MapItemType::POWER_UP_SPEED) {
            // Running and climbing keep separate speed factors, so both are updated.
            body->moving().updateSpeedFactor(speedTime);
            body->climbable().updateSpeedFactor(speedTime);
            condition.setActiveItemType(*picked, speedTime);
        } else if (picked == &MapItemType::WEAPON && profile) {
            collectWeapon(*profile, userId, weaponId, totalAmmo);
        } else if (picked == &MapItemType::AMMO && profile) {
            profile->setMaxAmmoToEquippedWeapons();
            condition.setTotalGrenades(grenades);
        }
    }
    const auto item = worldRoomModel->getItemByPointId(pointId);
    if (!item) {
        log("HandleMapItemPickedCommand", "No item at point {} to respawn", pointId);
        return;
    }
    // An unknown next type leaves the item as it was, and the respawn timer still starts so that
    // the point does not stay empty.
    if (const MapItemType* next = MapItemType::all().findById(nextId))
        item->setItemType(next);
    else
        log("HandleMapItemPickedCommand", "Unknown next item type {} at point {}", nextId, pointId);
    // The time left is set before the timer starts; without a spec the item keeps the time it had.
    if (item->spec()) item->setRespawnTimeLeft(item->spec()->respawnTime());
    item->startRespawnTimer();
}

void HandleMapItemPickedCommand::collectWeapon(ProfileModel& profile, std::int32_t userId, std::int32_t weaponId,
                                               std::int32_t totalAmmo) {
    if (!Weapon::fromId(weaponId)) {
        log("HandleMapItemPickedCommand", "Picked weapon {} is no weapon", weaponId);
        return;
    }
    // Must be asked before collectOnMapWeapon(), which equips the weapon and would make the answer
    // true in every successful case.
    const bool hadIt = profile.hasEquippedWeapon(weaponId);
    profile.collectOnMapWeapon(weaponId);
    ProfileWeaponModel* collected = profile.getEquippedWeaponById(weaponId);
    if (!collected) return;
    // The server's total can only raise the count: 30 held and 90 sent gives 90, while 90 held and
    // 30 sent stays at 90.
    if (collected->totalAmmo() < totalAmmo) collected->setTotalAmmo(totalAmmo);
    if (!hadIt) collected->reload(true);
    const ProfileWeaponModel* selected = profile.selectedWeaponModelImmutable();
    // The hand moves to the new weapon when nothing is selected, the selected weapon has no
    // ammunition, or it is a TT or a SCORPION. Any other selected weapon stays in hand.
    const bool switchTo = !selected || selected->totalAmmo() == 0 || selected->type() == &Weapon::TT() ||
                          selected->type() == &Weapon::SCORPION();
    if (switchTo)
        runForUser(commandMapper.get(), classKey<PlayerChangeWeaponCommand>(), userId,
                   Json{{"weaponId", collected->id()}});
}

void ImplementDelayedRespawnsCommand::execute() {
    // The ids are gathered first because a respawn command could change the player map while it is
    // being walked.
    std::vector<std::int32_t> waiting;
    for (const auto& [id, player] : worldRoomModel->playerMap())
        if (player->delayedRespawn()) waiting.push_back(id);
    for (std::int32_t id : waiting) {
        // Looked up again, since an earlier respawn in this loop may have removed the player. The
        // mark is cleared before the command runs, so a second message does not respawn the same
        // player twice.
        if (auto player = worldRoomModel->getPlayerById(id)) player->setDelayedRespawn(false);
        runForUser(commandMapper.get(), classKey<PlayerRespawnCommand>(), id);
    }
}

void UpdateRoomUserModelMoneyCommand::execute() {
    // Copies the account's money to the local user's room record; outside a room there is no such
    // player and nothing happens.
    const auto player = worldRoomModel->getPlayerById(userModel->id());
    if (!player) return;
    player->conditionModel().setSilver(userModel->silver(), false);
    player->conditionModel().setGold(userModel->gold(), false);
}

} // namespace mrv
