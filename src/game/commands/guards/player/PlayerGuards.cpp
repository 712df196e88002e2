/*
 * Decides who a fighter is and whether it may take an item or a flag, from the user list, the room
 * and the physics world. Guards built on the player base first call its allows() for the lookups,
 * drop the false it returns, and then test the pointers they need. Two kinds of question have side
 * effects: the close ray runs a command, and a refused item pick-up may notify the body's
 * collecting component.
 */
#include "game/commands/guards/player/PlayerGuards.hpp"

#include "game/commands/game/player/PlayerAttackCommands.hpp"
#include "game/enums/ItemEnums.hpp"
#include "game/enums/Weapon.hpp"
#include "game/models/latestResponse/LatestJSONResponseModel.hpp"
#include "game/models/profile/ProfileModel.hpp"
#include "game/models/profile/weapon/ProfileWeaponModel.hpp"
#include "game/models/room/WorldRoomModel.hpp"
#include "game/models/room/item/RoomItemModels.hpp"
#include "game/models/room/user/ConditionModel.hpp"
#include "game/models/room/user/IdentityModel.hpp"
#include "game/models/room/user/RoomUserModel.hpp"
#include "game/models/user/UserModel.hpp"
#include "game/models/world/WorldPhysicsModel.hpp"
#include "game/models/world/body/player/PlayerBodyModel.hpp"
#include "game/models/world/shape/ShapeModel.hpp"
#include "platform/runtime/Log.hpp"

namespace mrv {

bool PlayerIsSpectatorGuards::allows() const {
    const UserModel* user = userListModel->getImmutable(*userId);
    return !user || user->isSpectator();
}

// Zero is ruled out first, as an absent id would otherwise match a user model whose own id is 0.
bool UserIsMainPlayerGuards::allows() const { return *userId != 0 && *userId == userModel->id(); }

bool UserIsPlayerGuards::allows() const {
    const auto& json = latestResponseModel->json();
    if (!json) return false;
    const Json& id = JsonReader(*json).at("userId");
    // The type is checked before the value is read as an integer, so an answer with a non-numeric
    // id refuses.
    return id.is_number() && userListModel->contains(JsonReader(*json).int32("userId"));
}

bool AbstractPlayerCloseRayCollisionGuards::closeRayCollidesGround() const {
    AbstractPlayerGuards::allows();
    // The cast must come before the read below, which takes the hit from the physics model and not
    // from the command.
    commandMapper->execute<PlayerRayCastCommand>(Json{{"userId", *userId}, {"isCloseRay", true}});
    return worldPhysicsModel->collidedShapeModelByRay() != nullptr;
}

bool PlayerIsDeadGuards::allows() const {
    AbstractPlayerGuards::allows();
    const auto& body = playerBodyModel();
    return !body || body->dyingImmutable().isDead();
}

bool PlayerItemPickUpConditionGuards::allows() const {
    const RoomItemModel* item = worldRoomModel->getItemByPointIdImmutable(*pointId);
    // An item still waiting to respawn refuses silently, before any lookup of the fighter.
    if (!item || item->respawnTimeLeft() > 0) return false;
    AbstractPlayerGuards::allows();
    const auto& body = playerBodyModel();
    const RoomUserModel* user = playerRoomModel();
    const ProfileModel* p = profile();
    if (!body || !user || !p) return false;
    const MapItemType* type = item->itemType();
    const ConditionModel& condition = user->conditionModelImmutable();
    PlayerCollecting& collecting = body->playerCollecting();
    // Grenades are compared with the limit of 5: a fighter with 4 may take one more, and with 5 is
    // told it is full.
    if (type == &MapItemType::GRENADE && condition.totalGrenades() == MAX_GRENADES) {
        collecting.full();
        return false;
    }
    // Any missing health is enough: 99 of 100 passes, 100 of 100 refuses.
    if (type == &MapItemType::MEDKIT && condition.health() >= condition.maxHealth()) {
        collecting.full();
        return false;
    }
    if (type && type->isPowerUpType() && condition.hasActivePowerUpItem()) {
        collecting.activePowerUp();
        return false;
    }
    // One equipped weapon with room is enough: with one at 90 of 90 and another at 30 of 90 the
    // item is allowed. If none has room, or only grenades are equipped, the fighter counts as
    // full.
    if (type == &MapItemType::AMMO) {
        // Grenades are counted by the grenade item, not by ammunition.
        for (const auto& weapon : *p->equippedWeaponListImmutable())
            if (weapon->type() != &Weapon::GRENADE() && weapon->totalAmmo() < weapon->fullAmmo()) return true;
        collecting.full();
        return false;
    }
    if (type == &MapItemType::WEAPON && item->itemSpec()) {
        const ProfileWeaponModel* owned = nullptr;
        for (const auto& weapon : *p->equippedWeaponListImmutable())
            if (weapon->id() == item->itemSpec()->weaponId()) owned = weapon.get();
        // Only an equipped copy of the same weapon with full ammunition blocks the pick-up; a
        // weapon that is not equipped passes.
        if (owned && owned->totalAmmo() >= owned->fullAmmo()) {
            collecting.full();
            return false;
        }
    }
    return true;
}

bool PlayerEnemyFlagPickUpConditionGuards::allows() const {
    AbstractPlayerGuards::allows();
    const RoomFlagModel* flag = worldRoomModel->getFlagByPointIdImmutable(*pointId);
    const RoomUserModel* user = playerRoomModel();
    if (!flag || !user) return false;
    // Teams are compared by address, so a user without a team differs from every flag's team and
    // passes this last test.
    return worldRoomModel->hasEnemiesFor(*user) && !user->conditionModelImmutable().hasFlag() &&
           &flag->team() != user->identityModelImmutable().team();
}

bool PlayerEnemyFlagDeliveredConditionGuards::allows() const {
    AbstractPlayerGuards::allows();
    const RoomFlagModel* flag = worldRoomModel->getFlagByPointIdImmutable(*pointId);
    const RoomUserModel* user = playerRoomModel();
    if (!flag || !user) return false;
    // The flag at the point must be the user's own, the reverse of the pick-up test, so a user
    // without a team can never deliver.
    return user->conditionModelImmutable().hasFlag() && &flag->team() == user->identityModelImmutable().team();
}

} // namespace mrv
