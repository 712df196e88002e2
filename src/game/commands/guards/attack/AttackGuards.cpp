/*
 * Decides whether a fighter may shoot, reload or throw, from the selected weapon, the room user or
 * the player body. Each guard calls the base allows() first and ignores its answer, so a refusal
 * there does not end the check. What the base accessors then return may be null and is tested
 * before use.
 */
#include "game/commands/guards/attack/AttackGuards.hpp"

#include "game/models/gameItemsSpec/ItemSpecRecords.hpp"
#include "game/models/profile/weapon/ProfileWeaponModel.hpp"
#include "game/models/room/user/ConditionModel.hpp"
#include "game/models/room/user/RoomUserModel.hpp"
#include "game/models/world/body/player/PlayerBodyModel.hpp"

namespace mrv {

bool PlayerHasAmmoGuards::allows() const {
    AbstractPlayerGuards::allows();
    const ProfileWeaponModel* weapon = selectedWeapon();
    // With a total of 0 a melee weapon still passes, while another weapon is refused.
    return weapon && (weapon->totalAmmo() > 0 || isMeleeWeapon(*weapon));
}

bool PlayerMagazineEmptyGuards::allows() const {
    AbstractPlayerGuards::allows();
    const ProfileWeaponModel* weapon = selectedWeapon();
    // Melee weapons are not excepted here: one with a magazine count of 0 counts as empty too.
    return weapon && weapon->ammoInMagazine() == 0;
}

bool PlayerMagazineNotFullGuards::allows() const {
    AbstractPlayerGuards::allows();
    const ProfileWeaponModel* weapon = selectedWeapon();
    // A weapon without a spec has no known capacity and is refused. With a capacity of 30, 29
    // rounds pass and 30 do not.
    return weapon && weapon->spec() && weapon->ammoInMagazine() < weapon->spec()->capacity() && !isMeleeWeapon(*weapon);
}

bool PlayerHasAmmoForReloadGuards::allows() const {
    AbstractPlayerGuards::allows();
    const ProfileWeaponModel* weapon = selectedWeapon();
    // Says nothing about room in the magazine; PlayerMagazineNotFullGuards covers that.
    return weapon && weapon->freeAmmo() > 0;
}

bool PlayerOutOfAmmoGuards::allows() const {
    AbstractPlayerGuards::allows();
    const ProfileWeaponModel* weapon = selectedWeapon();
    // A missing weapon counts as out of ammunition, so this guard allows where PlayerHasAmmoGuards
    // refuses.
    return !weapon || (weapon->totalAmmo() == 0 && !isMeleeWeapon(*weapon));
}

bool PlayerHasGrenadesGuards::allows() const {
    AbstractPlayerGuards::allows();
    const RoomUserModel* user = playerRoomModel();
    if (!user) return false;
    const ConditionModel& condition = user->conditionModelImmutable();
    // A dead user is refused even with grenades left.
    return condition.totalGrenades() > 0 && !condition.isDead();
}

// Without a player body (no fighter this client drives) the cool-down and reload guards refuse.
bool PlayerNotCoolingDownGuards::allows() const {
    AbstractPlayerGuards::allows();
    const auto& body = playerBodyModel();
    return body && !body->attackableImmutable().isWeaponCoolingDown();
}

// Asks for the unarmed timer alone; a running weapon or grenade cool-down does not make it refuse.
bool PlayerUnarmedNotCoolingDownGuards::allows() const {
    AbstractPlayerGuards::allows();
    const auto& body = playerBodyModel();
    return body && !body->attackableImmutable().isUnarmedCoolingDown();
}

bool PlayerGrenadeNotCoolingDownGuards::allows() const {
    AbstractPlayerGuards::allows();
    const auto& body = playerBodyModel();
    return body && !body->attackableImmutable().isGrenadeCoolingDown();
}

bool PlayerNotReloadingGuards::allows() const {
    AbstractPlayerGuards::allows();
    const auto& body = playerBodyModel();
    return body && !body->reloadingImmutable().isReloading();
}

} // namespace mrv
