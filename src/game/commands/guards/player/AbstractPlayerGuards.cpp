/*
 * Looks up three views of the fighter with one user id and caches them in mutable members, since
 * allows() is const. The lookups run anew on each call, so a subclass must call the base allows()
 * first and ignore its false; until then the accessors and the two helpers below yield null.
 */
#include "game/commands/guards/player/AbstractPlayerGuards.hpp"

#include "game/enums/Weapon.hpp"
#include "game/enums/WeaponCategory.hpp"
#include "game/models/profile/ProfileModel.hpp"
#include "game/models/profile/weapon/ProfileWeaponModel.hpp"
#include "game/models/room/WorldRoomModel.hpp"
#include "game/models/room/user/RoomUserModel.hpp"
#include "game/models/user/UserModel.hpp"
#include "game/models/world/WorldPhysicsModel.hpp"
#include "game/models/world/body/player/PlayerBodyModel.hpp"

namespace mrv {

bool AbstractPlayerGuards::allows() const {
    userModel_ = userListModel->getImmutable(*userId);
    playerBodyModel_ = worldPhysicsModel->playerBodyObjectByUserId(*userId);
    playerRoomModel_ = worldRoomModel->getUserById(*userId);
    return false;
}

const ProfileModel* AbstractPlayerGuards::profile() const {
    return userModel_ ? userModel_->currentProfileImmutable() : nullptr;
}

const ProfileWeaponModel* AbstractPlayerGuards::selectedWeapon() const {
    const ProfileModel* p = profile();
    return p ? p->selectedWeaponModelImmutable() : nullptr;
}

// A weapon without a type counts as not melee.
bool isMeleeWeapon(const ProfileWeaponModel& weapon) {
    return weapon.type() && weapon.type()->category().name() == "melee";
}

} // namespace mrv
