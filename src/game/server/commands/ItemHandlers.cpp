/*
 * Turns requests about pick-ups and interactive objects into state changes and binary answers.
 * Each execute() reads the body first, then starts `helper`, appends its fields in wire order and
 * has them framed. A pick-up changes the room user's condition or the profile before writing, so
 * its answer carries new totals and not increments. Removing and exploding share decreaseObjects()
 * and the record pointer `reqVo_`; enabling and physics requests are echoed without touching the
 * room model here.
 */
#include "game/server/commands/ItemHandlers.hpp"

#include "game/enums/ItemEnums.hpp"
#include "game/enums/Weapon.hpp"
#include "game/models/communicators/socket/SocketAction.hpp"
#include "game/models/gameItemsSpec/map/MapRecords.hpp"
#include "game/models/profile/ProfileModel.hpp"
#include "game/models/profile/weapon/ProfileWeaponModel.hpp"
#include "game/models/room/item/RoomItemModels.hpp"
#include "game/models/room/user/ConditionModel.hpp"
#include "game/models/room/user/RoomUserModel.hpp"
#include "platform/data/Numbers.hpp"

#include <algorithm>

namespace mrv {

const SocketAction& HandleMapItemPickedRequestCommand::getAction() const { return SocketAction::MAP_ITEM_PICKED; }

void HandleMapItemPickedRequestCommand::execute() {
    readRequestData();
    UserModel* user = userListModel->get(userId);
    ProfileModel* profile = user ? user->currentProfile() : nullptr;
    std::shared_ptr<RoomUserModel> roomUser = actingRoomUser();
    std::shared_ptr<RoomItemModel> item = roomModel->getItemByPointId(reqVo.pointId);
    // A pick-up needs the account's profile, the room user and an item that has a type; if one is
    // missing, nothing changes and no answer is sent. Items can lack a type: room creation gives a
    // null one to a point whose spec lists no types.
    if (!profile || !roomUser || !item || !item->itemType()) return;
    ConditionModel& condition = roomUser->conditionModel();
    const MapItemType* type = item->itemType();
    // Both stay -1 in the answer unless a weapon item with a spec fills them in.
    int weaponId = -1, totalAmmo = -1;
    if (type == &MapItemType::GRENADE) {
        // At the cap of 9 the count stays 9, yet the pick-up is still answered.
        if (condition.totalGrenades() < MAX_GRENADES) condition.setTotalGrenades(condition.totalGrenades() + 1);
    } else if (type == &MapItemType::MEDKIT) {
        // Healing stops at the user's maximum: with a maximum of 100, health 85 becomes 100 and
        // not 115, while 50 becomes 80.
        condition.setHealth(std::min(condition.health() + MEDKIT_HEALTH, condition.maxHealth()));
    } else if (type == &MapItemType::WEAPON) {
        if (const auto& spec = item->itemSpec()) {
            weaponId = spec->weaponId();
            totalAmmo = spec->ammo();
        }
        if (Weapon::fromId(weaponId)) {
            profile->collectOnMapWeapon(weaponId);
            // Ammo is only ever raised. With an item worth 30, a weapon holding 10 goes to 30 and
            // one holding 40 keeps its 40.
            if (ProfileWeaponModel* weapon = profile->getWeaponById(weaponId))
                if (weapon->totalAmmo() < totalAmmo) weapon->setTotalAmmo(totalAmmo);
        }
    } else if (type == &MapItemType::AMMO) {
        profile->setMaxAmmoToEquippedWeapons();
    }
    writeResponseData();
    // Point and type ids travel as one signed byte each, so they must stay within -128 to 127 to
    // arrive unchanged.
    helper.writeInt8(static_cast<std::int8_t>(reqVo.pointId));
    helper.writeInt8(static_cast<std::int8_t>(type->id()));
    helper.writeInt8(static_cast<std::int8_t>(type->id()));
    helper.writeInt32(condition.totalGrenades());
    helper.writeInt32(condition.health());
    helper.writeInt32(weaponId);
    helper.writeInt32(totalAmmo);
    // These zeros are part of the layout: behind the user id come three int8 and eight int32
    // fields, 35 bytes in all.
    for (int i = 0; i < 4; ++i)
        helper.writeInt32(0);
    passResponseBytes();
}

const SocketAction& HandleRemoveInteractiveObjectRequestCommand::getAction() const {
    return SocketAction::REMOVE_INTERACTIVE_OBJECT;
}

void HandleRemoveInteractiveObjectRequestCommand::decreaseObjects() {
    // The count never goes below zero, so a removal that arrives when none are left is still
    // answered.
    if (roomModel->totalObjects() > 0) roomModel->decreaseTotalObjects();
}

void HandleRemoveInteractiveObjectRequestCommand::execute() {
    readRequestData();
    // Counted first: the count's message may complete a mission, whose finish is answered before this request.
    decreaseObjects();
    writeResponseData();
    helper.writeUtf(reqVo_->objectId);
    passResponseBytes();
}

const SocketAction& HandleExplodeInteractiveObjectRequestCommand::getAction() const {
    return SocketAction::EXPLODE_INTERACTIVE_OBJECT;
}

void HandleExplodeInteractiveObjectRequestCommand::execute() {
    readRequestData();
    decreaseObjects();
    writeResponseData();
    // The base's reading fills `explodeVo_` because the constructor points `reqVo_` at it and
    // transformVo() hands out *reqVo_.
    helper.writeUtf(explodeVo_.objectId);
    helper.writeFloat32(explodeVo_.explosionX);
    helper.writeFloat32(explodeVo_.explosionY);
    // The count precedes the entries and is one signed byte, so it holds at most 127 hits; the
    // loop must write exactly one entry for each.
    helper.writeInt8(static_cast<std::int8_t>(explodeVo_.hitedUserList.size()));
    for (const server::HitedUserVo& hit : explodeVo_.hitedUserList)
        writeDamagedUser(hit.userId, hit.distance);
    passResponseBytes();
}

// The body part plays no role. Damage falls by one per unit of distance: 200 at 0, 160 at 40, 100
// at exactly 100, and then straight to 0 beyond the radius.
int HandleExplodeInteractiveObjectRequestCommand::calculateDamage(int, double distance) {
    if (distance > EXPLOSION_RADIUS) return 0;
    return std::max(0, toInt32(EXPLOSION_DAMAGE - distance));
}

const SocketAction& HandleEnableOrDisableInteractiveObjectRequestCommand::getAction() const {
    return SocketAction::ENABLE_OR_DISABLE_INTERACTIVE_OBJECT;
}

void HandleEnableOrDisableInteractiveObjectRequestCommand::execute() {
    readRequestData();
    writeResponseData();
    helper.writeUtf(reqVo.objectId);
    helper.writeUtf(reqVo.shapeId);
    helper.writeBoolean(reqVo.enable);
    passResponseBytes();
}

const SocketAction& HandleUpdateInteractiveObjectPhysicsRequestCommand::getAction() const {
    return SocketAction::UPDATE_INTERACTIVE_OBJECT_PHYSICS;
}

void HandleUpdateInteractiveObjectPhysicsRequestCommand::execute() {
    ByteArrayEx& bytes = request();
    // The object id stands at the front of the body, so it must be read before the record takes
    // the motion values.
    const std::string objectId = bytes.readUtf();
    reqVo.setBytes(bytes);
    writeResponseData();
    helper.writeUtf(objectId);
    helper.writeFloat32(reqVo.x);
    helper.writeFloat32(reqVo.y);
    helper.writeFloat32(reqVo.vx);
    helper.writeFloat32(reqVo.vy);
    helper.writeFloat32(reqVo.va);
    helper.writeBoolean(reqVo.permanentLinearVelocity);
    helper.writeBoolean(reqVo.permanentAngularVelocity);
    passResponseBytes();
}

} // namespace mrv
