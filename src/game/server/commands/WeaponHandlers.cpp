/*
 * Handles weapon changes, unequips and respawns by updating the account's profile and the room
 * user together, then sending a binary answer. Each handler reads its request first, because the
 * user lookups depend on the id it carries. The last two commands send no answer themselves; they
 * write a respawn request frame that is later read like one from the client.
 */
#include "game/server/commands/WeaponHandlers.hpp"

#include "game/models/communicators/socket/SocketAction.hpp"
#include "game/models/profile/ProfileModel.hpp"
#include "game/models/profile/weapon/ProfileWeaponModel.hpp"
#include "game/models/room/user/ConditionModel.hpp"
#include "game/models/room/user/IdentityModel.hpp"
#include "game/models/room/user/RoomUserModel.hpp"
#include "game/models/room/user/StatsModel.hpp"
#include "game/models/room/user/TransformModel.hpp"

namespace mrv {

const SocketAction& HandleChangeWeaponRequestCommand::getAction() const { return SocketAction::CHANGE_WEAPON; }

// This request is answered even when the user is unknown, with weapon id 0 in place of the current
// one.
void HandleChangeWeaponRequestCommand::execute() {
    readRequestData();
    writeResponseData();
    UserModel* user = userListModel->get(userId);
    std::shared_ptr<RoomUserModel> roomUser = actingRoomUser();
    if (user && roomUser) {
        if (ProfileModel* profile = user->currentProfile()) profile->setSelectedWeaponById(reqVo.weaponId);
        roomUser->conditionModel().setCurrentWeaponId(reqVo.weaponId);
        // The id is read back from the condition model, so the answer carries what the room holds
        // rather than what was asked for.
        helper.writeInt32(roomUser->conditionModelImmutable().currentWeaponId());
    } else {
        helper.writeInt32(0);
    }
    passResponseBytes();
}

const SocketAction& HandleUnequipWeaponRequestCommand::getAction() const { return SocketAction::INGAME_WEAPON_UNEQUIP; }

void HandleUnequipWeaponRequestCommand::execute() {
    readRequestData();
    UserModel* user = userListModel->get(userId);
    std::shared_ptr<RoomUserModel> roomUser = actingRoomUser();
    // Unlike a weapon change, an unequip for an unknown user gets no answer at all.
    if (!user || !roomUser) return;
    if (ProfileModel* profile = user->currentProfile()) {
        profile->unEquipWeapon(reqVo.weaponId);
        // The selection survives the unequip, so this may still be the weapon just removed; without one the
        // current weapon stays.
        if (const ProfileWeaponModel* selected = profile->selectedWeaponModelImmutable())
            roomUser->conditionModel().setCurrentWeaponId(selected->id());
    }
    writeResponseData();
    helper.writeInt32(reqVo.weaponId);
    passResponseBytes();
}

const SocketAction& HandleReloadRequestCommand::getAction() const { return SocketAction::RELOAD; }

const SocketAction& HandleRespawnRequestCommand::getAction() const { return SocketAction::RESPAWN; }

// Brings the room user back with full health and armour, a cleared streak and a neutral transform.
// The position is set to 0, 0 and the client is told only a respawn point id.
void HandleRespawnRequestCommand::execute() {
    readRequestData();
    UserModel* user = userListModel->get(userId);
    std::shared_ptr<RoomUserModel> roomUser = actingRoomUser();
    if (!user || !roomUser) return;
    ProfileModel* profile = user->currentProfile();
    ConditionModel& condition = roomUser->conditionModel();
    // The profile's maxima are preferred over those stored in the room user; the stored ones serve
    // when the account has no profile.
    if (profile) {
        condition.setHealth(profile->maxHealth());
        condition.setArmor(profile->maxArmor());
    } else {
        condition.setHealth(condition.maxHealth());
        condition.setArmor(condition.maxArmor());
    }
    condition.setIsDead(false);
    condition.setTotalGrenades(0);
    roomUser->statsModel().setKillingSpree(0);
    roomUser->statsModel().setMultiKill(0);
    TransformModel& transform = roomUser->transformModel();
    transform.setIsClimbing(false);
    transform.setIsCrouching(false);
    transform.setX(0);
    transform.setY(0);
    transform.setVx(0);
    transform.setVy(0);
    transform.setDirection(1);
    if (profile) {
        // Weapons picked up on the map do not outlast a respawn; they are dropped before the
        // equipped ones are reset.
        profile->removeCollectedOnMapWeapons();
        profile->resetEquippedWeapons();
    }
    // A virtual call: the plain request asks the room for the next point of the user's team, the
    // specific one returns the point read from its frame. The id travels as one signed byte, so it
    // must lie within -128 to 127.
    const int pointId = getNextRespawnPointId(*roomUser);
    writeResponseData();
    helper.writeInt8(static_cast<std::int8_t>(pointId));
    passResponseBytes();
}

int HandleRespawnRequestCommand::getNextRespawnPointId(RoomUserModel& user) {
    return roomModel->getNextRespawnPointId(user.identityModelImmutable().team());
}

void HandleRespawnSpecificRequestCommand::readRequestData() {
    // The base fields must be consumed first, as the point id is the byte after them.
    HandleRespawnRequestCommand::readRequestData();
    pointId_ = request().readInt8();
}

void RespawnUserCommand::execute() {
    auto frame = std::make_shared<ByteArrayEx>();
    frame->writeInt32(SocketAction::RESPAWN.id());
    frame->writeInt32(*userId);
    requestModel->setRequestBytes(std::move(frame));
}

// The frame is 9 bytes long: action id (4), user id (4) and point id (1). The order must match
// what HandleRespawnSpecificRequestCommand reads.
void RespawnUserToSpecificPointCommand::execute() {
    auto frame = std::make_shared<ByteArrayEx>();
    frame->writeInt32(SocketAction::RESPAWN_ON_SPECIFIC_POINT.id());
    frame->writeInt32(*userId);
    frame->writeInt8(static_cast<std::int8_t>(*pointId));
    requestModel->setRequestBytes(std::move(frame));
}

} // namespace mrv
