#include "game/commands/guards/room/RoomGuards.hpp"

#include "game/models/profile/ProfileModel.hpp"
#include "game/models/room/WorldRoomModel.hpp"
#include "game/models/user/UserModel.hpp"
#include "platform/runtime/Log.hpp"

namespace mrv {

bool CheckTotalUserCountGuards::allows() const { return worldRoomModel->userCount() == *totalUserCount; }

bool CheckAliveUserCountGuards::allows() const { return worldRoomModel->aliveUserCount() == *aliveUserCount; }

bool CheckPlayerEquippedWeaponCountGuards::allows() const {
    const UserModel* user = userListModel->getImmutable(*userId);
    const ProfileModel* profile = user ? user->currentProfileImmutable() : nullptr;
    if (!profile) {
        log("CheckPlayerEquippedWeaponCountGuards", "No user {} with a profile to count weapons of", *userId);
        return false;
    }
    return profile->equippedWeaponsCount() == *equippedWeaponCount;
}

bool CurrentRoomIsContestGuards::allows() const { return worldRoomModel->isContest(); }

} // namespace mrv
