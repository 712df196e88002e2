/*
 * Turns what a fighter does with weapons, pickups, flags and props into local state changes and
 * server requests. Plain requests write their fields in a lambda given to sendBody, where the
 * order of the writes is the layout of the body. The removing, exploding and switching of props
 * instead fill a pooled record through the createVo, populateVoWithData and getActionId hooks of
 * PlayerMovementCommand. Refilling the magazine sends nothing, and the change to a loaded weapon
 * hands over to PlayerChangeWeaponCommand.
 */
#include "game/commands/game/player/PlayerItemCommands.hpp"

#include "game/commands/game/player/PlayerAttackCommands.hpp"
#include "game/enums/RoundEnums.hpp"
#include "game/enums/Weapon.hpp"
#include "game/models/communicators/socket/SocketAction.hpp"
#include "game/models/gameItemsSpec/map/MapRecords.hpp"
#include "game/models/profile/ProfileModel.hpp"
#include "game/models/profile/weapon/ProfileWeaponModel.hpp"
#include "game/models/room/WorldRoomModel.hpp"
#include "game/models/room/item/RoomItemModels.hpp"
#include "game/models/room/user/ConditionModel.hpp"
#include "game/models/room/user/RoomUserModel.hpp"
#include "game/models/round/RoundModel.hpp"
#include "game/models/world/body/interactive/InteractiveBodyModel.hpp"
#include "game/models/world/body/interactive/InteractiveExplosive.hpp"
#include "game/models/world/body/player/PlayerBodyModel.hpp"
#include "game/models/world/body/user/component/CombatComponents.hpp"
#include "platform/runtime/Log.hpp"

namespace mrv {

// Weapons.

void PlayerReloadCommand::execute() {
    const auto body = playerBodyModel();
    if (!body) return;
    logcmd("PlayerReloadCommand", "Reload requested");
    // Marked at once, without waiting for an answer. No rounds move here;
    // PlayerRefillMagazineCommand does that later.
    body->playerReloading().setIsReloading(true);
    const std::int32_t user = *userId;
    sendBody(SocketAction::RELOAD.id(), [&](ByteArrayEx& out) { out.writeInt32(user); });
}

// The rounds go to whichever weapon is selected when this runs. A missing user, profile or weapon
// makes it a no-op.
void PlayerRefillMagazineCommand::execute() {
    IUserModel* user = userListModel->get(*userId);
    ProfileModel* profile = user ? user->currentProfile() : nullptr;
    ProfileWeaponModel* weapon = profile ? profile->selectedWeaponModel() : nullptr;
    if (weapon == nullptr) return;
    logcmd("PlayerRefillMagazineCommand", "Reload complete");
    weapon->reload(false);
}

void PlayerChangeWeaponCommand::execute() {
    IUserModel* user = userModel();
    const auto body = playerBodyModel();
    const ProfileModel* profile = user ? user->currentProfileImmutable() : nullptr;
    const ProfileWeaponModel* selected = profile ? profile->selectedWeaponModelImmutable() : nullptr;
    // With weapon 5 in hand, a request for 5 stops here and one for 7 passes; `force` lets 5
    // through as well. Without a body nothing is sent, even when forced.
    if (!(*force || selected == nullptr || selected->id() != *weaponId) || !body) return;
    // A change of weapon breaks off a running reload, or the fighter would stay marked as
    // reloading with the new weapon. The profile's selection is left as it is here.
    body->playerReloading().setIsReloading(false);
    const std::int32_t u = *userId, w = *weaponId;
    logcmd("PlayerChangeWeaponCommand", "weaponId: {}", w);
    sendBody(SocketAction::CHANGE_WEAPON.id(), [&](ByteArrayEx& out) {
        out.writeInt32(u);
        out.writeInt32(w);
    });
}

void PlayerChangeToNotEmptyWeaponCommand::execute() {
    IUserModel* user = userListModel->get(*userId);
    ProfileModel* profile = user ? user->currentProfile() : nullptr;
    const ProfileWeaponModel* weapon = profile ? profile->anyWeaponWithAmmo() : nullptr;
    if (weapon == nullptr) return;
    // PlayerChangeWeaponCommand takes its ids from the mapping data under these names, so both
    // have to be set before it runs.
    mappingData["userId"] = *userId;
    mappingData["weaponId"] = weapon->id();
    run<PlayerChangeWeaponCommand>();
}

void PlayerUnequipWeaponByIdCommand::execute() {
    const std::int32_t u = *userId, w = *weaponId;
    sendBody(SocketAction::INGAME_WEAPON_UNEQUIP.id(), [&](ByteArrayEx& out) {
        out.writeInt32(u);
        out.writeInt32(w);
    });
}

// Items and flags.

void PlayerCollectMapItemCommand::execute() {
    const auto item = worldRoomModel->getItemByPointId(*pointId);
    if (!item) {
        log("PlayerCollectMapItemCommand", "No item at point {}", *pointId);
        return;
    }
    // Zero means the item is there to be taken. Any other value is a running respawn or the marker
    // set below by an earlier touch.
    if (item->respawnTimeLeft() != 0) return;
    // Marked taken until the server answers.
    item->setRespawnTimeLeft(item->spec() ? item->spec()->respawnTime() : 0);
    // The body is 13 bytes: 8 for the stamp, 4 for the user and 1 for the point, so point ids have
    // to fit in one byte.
    const double stamp = socketRequestPrefixModel->prefix();
    const std::int32_t u = *userId, p = *pointId;
    logcmd("PlayerCollectMapItemCommand", "pointId: {}", p);
    sendBody(SocketAction::MAP_ITEM_PICKED.id(), [&](ByteArrayEx& out) {
        out.writeFloat64(stamp);
        out.writeInt32(u);
        out.writeInt8(static_cast<std::int8_t>(p));
    });
}

void PlayerCollectEnemyFlagCommand::execute() {
    // Round states are single shared objects, so comparing addresses is enough. Outside a started
    // round, touching the flag does nothing.
    if (worldRoomModel->roundModelImmutable().currentState() != &RoundState::STARTED) return;
    const auto flag = worldRoomModel->getFlagByPointId(*pointId);
    const auto player = worldRoomModel->getPlayerById(*userId);
    if (!flag || flag->collectedBy() || !player) return;
    // Both sides are marked before the request goes out: the fighter as carrier, and the flag with
    // its holder. The holder makes the next touch stop at the check above.
    player->conditionModel().setHasFlag(true);
    flag->setCollectedBy(player);
    sendAction(SocketAction::ENEMY_FLAG_PICKED);
}

void PlayerDeliveredEnemyFlagCommand::execute() { sendAction(SocketAction::ENEMY_FLAG_DELIVERED); }

// Props.

MovementVo& PlayerRemoveInteractiveObjectCommand::createVo() {
    return *communicatorVoPoolFactory->singleton<RemoveInteractiveObjectVo>();
}

void PlayerRemoveInteractiveObjectCommand::populateVoWithData(MovementVo& vo, PlayerBodyModel& body) {
    PlayerMovementCommand::populateVoWithData(vo, body);
    // The explode command passes its own record through here too, so ExplodeInteractiveObjectVo
    // has to stay derived from RemoveInteractiveObjectVo for this cast to hold.
    static_cast<RemoveInteractiveObjectVo&>(vo).objectId = *id;
}

std::int32_t PlayerRemoveInteractiveObjectCommand::getActionId() const {
    return SocketAction::REMOVE_INTERACTIVE_OBJECT.id();
}

void PlayerRemoveInteractiveObjectCommand::removeFromWorld(const std::shared_ptr<InteractiveBodyModel>& prop) {
    worldPhysicsModel->removeInteractiveBodyObjectFromSpace(prop);
    // The check keeps the count from dropping below 0.
    if (worldRoomModel->totalObjects() > 0) worldRoomModel->decreaseTotalObjects();
}

void PlayerRemoveInteractiveObjectCommand::execute() {
    const auto prop = worldPhysicsModel->interactiveBodyObjectById(*id);
    if (!prop) {
        log("PlayerRemoveInteractiveObjectCommand", "No interactive object '{}'", *id);
        return;
    }
    // Without a listed user and a body for it, the prop is neither reported nor removed.
    if (!userListModel->get(*userId) || !worldPhysicsModel->playerBodyObjectByUserId(*userId)) return;
    PlayerMovementCommand::execute();
    removeFromWorld(prop);
}

MovementVo& PlayerExplodeInteractiveObjectCommand::createVo() {
    return *communicatorVoPoolFactory->singleton<ExplodeInteractiveObjectVo>();
}

void PlayerExplodeInteractiveObjectCommand::populateVoWithData(MovementVo& movement, PlayerBodyModel& body) {
    PlayerRemoveInteractiveObjectCommand::populateVoWithData(movement, body);
    auto& vo = static_cast<ExplodeInteractiveObjectVo&>(movement);
    // The blast is centred on the prop, so prop_ must be set before the base execute leads here.
    vo.explosionX = prop_->positionX();
    vo.explosionY = prop_->positionY();
    collectExplosionHits(*worldPhysicsModel, *worldRoomModel, *prop_, *modelFactory, vo.explosionVoList);
}

std::int32_t PlayerExplodeInteractiveObjectCommand::getActionId() const {
    return SocketAction::EXPLODE_INTERACTIVE_OBJECT.id();
}

void PlayerExplodeInteractiveObjectCommand::execute() {
    const auto prop = worldPhysicsModel->interactiveBodyObjectById(*id);
    if (!prop) {
        log("PlayerExplodeInteractiveObjectCommand", "No interactive object '{}'", *id);
        return;
    }
    const bool local = userListModel->get(*userId) && worldPhysicsModel->playerBodyObjectByUserId(*userId);
    if (!local) return;
    // If each call takes one health, a prop with 3 returns below at 2 and at 1, sending nothing,
    // and goes on to blow up at 0. A prop without this component skips the block and blows up on
    // the first hit.
    if (const auto explosive = prop->getControllableComponentByClass<InteractiveExplosive>()) {
        explosive->explode();
        if (explosive->health() > 0) {
            logcmd("PlayerExplodeInteractiveObjectCommand", "Interactive object health: {}", explosive->health());
            return;
        }
    }
    prop_ = prop;
    // Calls the movement command's execute directly, past
    // PlayerRemoveInteractiveObjectCommand::execute. That one removes the prop itself, and with
    // the removal below the object count would fall by two.
    PlayerMovementCommand::execute();
    removeFromWorld(prop);
    // The pooled record outlives this command, so the hits are dropped once sent and do not linger
    // for the next explosion.
    communicatorVoPoolFactory->singleton<ExplodeInteractiveObjectVo>()->explosionVoList.clear();
    prop_.reset();
}

MovementVo& PlayerEnableOrDisableInteractiveObjectCommand::createVo() {
    return *communicatorVoPoolFactory->singleton<EnableOrDisableInteractiveObjectVo>();
}

void PlayerEnableOrDisableInteractiveObjectCommand::populateVoWithData(MovementVo& movement, PlayerBodyModel& body) {
    PlayerMovementCommand::populateVoWithData(movement, body);
    auto& vo = static_cast<EnableOrDisableInteractiveObjectVo&>(movement);
    vo.objectId = *id;
    // An empty shape id, which is also the default, becomes "no shape" in the record instead of a
    // shape with an empty name.
    vo.shapeId = shapeId->empty() ? std::nullopt : std::optional<std::string>(*shapeId);
    vo.enable = *enable;
}

std::int32_t PlayerEnableOrDisableInteractiveObjectCommand::getActionId() const {
    return SocketAction::ENABLE_OR_DISABLE_INTERACTIVE_OBJECT.id();
}

void PlayerUpdateInteractiveObjectPhysicsCommand::execute() {
    const auto prop = worldPhysicsModel->interactiveBodyObjectById(*id);
    if (!prop) {
        log("PlayerUpdateInteractiveObjectPhysicsCommand", "No interactive object '{}'", *id);
        return;
    }
    auto& vo = *communicatorVoPoolFactory->singleton<UpdateInteractiveObjectPhysicsVo>();
    vo.reset();
    const Json& t = *transform;
    // A key that is missing or not a number falls back to the prop's present value. With {"vx":
    // 5}, vx goes out as 5 while x, y, vy and va are sent as they stand. The contains test has to
    // precede the indexing, since a const Json may not be indexed by an absent key.
    auto number = [&](const char* key, double otherwise) {
        return t.is_object() && t.contains(key) && t[key].is_number() ? t[key].get<double>() : otherwise;
    };
    // Only a JSON true counts; 1, "true" or a missing key give false, with no fallback to the
    // prop's present setting.
    auto flag = [&](const char* key) { return t.is_object() && t.contains(key) && t[key] == Json(true); };
    vo.x = number("x", prop->positionX());
    vo.y = number("y", prop->positionY());
    vo.vx = number("vx", prop->velocityX());
    vo.vy = number("vy", prop->velocityY());
    vo.va = number("va", prop->angularVelocity());
    vo.permanentLinearVelocity = flag("permanentLinearVelocity");
    vo.permanentAngularVelocity = flag("permanentAngularVelocity");
    const std::string objectId = *id;
    // The object id goes ahead of the record's bytes. The prop itself is only read here, so its
    // local motion is not changed by this command.
    sendBody(SocketAction::UPDATE_INTERACTIVE_OBJECT_PHYSICS.id(), [&](ByteArrayEx& out) {
        out.writeUtf(objectId);
        out.writeBytes(vo.bytes().bytes());
    });
}

} // namespace mrv
