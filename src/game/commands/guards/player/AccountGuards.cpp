/*
 * Answers yes-or-no questions about the account by reading the user, item catalogue and room list
 * models, changing none of them and opening no alert. The two skill guards treat an item the
 * catalogue lacks in opposite ways.
 */
#include "game/commands/guards/player/AccountGuards.hpp"

#include "game/models/gameItemsSpec/GameItemsSpecModel.hpp"
#include "game/models/gameItemsSpec/ItemSpecRecords.hpp"
#include "game/models/profile/ProfileModel.hpp"
#include "game/models/room/lobby/LobbyRoomListModel.hpp"
#include "game/models/user/UserModel.hpp"
#include "platform/runtime/Log.hpp"

#include <stdexcept>

namespace mrv {

bool PlayerPersonalDataPopulatedGuards::allows() const { return userModel->personalDataPopulated(); }

bool PlayerCurrentProfileIsSpecifiedGuards::allows() const { return userModel->currentProfileImmutable() != nullptr; }

bool ShareRewardReceivedGuards::allows() const { return userModel->shareRewardReceived(); }

bool PlayerHasEnoughSkillsForWeaponGuards::allows() const {
    const ProfileModel* profile = userModel->currentProfileImmutable();
    try {
        // The weapon lookup reports an unknown id by throwing, so the catch turns it into a logged
        // refusal; without a profile the lookup is skipped.
        return profile && profile->skillsAllowToUseWeapon(*gameItemsSpecModel->getWeaponSpecById(*itemId));
    } catch (const std::out_of_range& e) {
        log("PlayerHasEnoughSkillsForWeaponGuards", "{}", e.what());
        return false;
    }
}

bool PlayerHasEnoughSkillsForArmorGuards::allows() const {
    const auto spec = gameItemsSpecModel->getArmorSpecById(*itemId);
    // An unknown armour id comes back empty here and passes, even without a profile.
    if (!spec) return true;
    const ProfileModel* profile = userModel->currentProfileImmutable();
    return profile && profile->skillsAllowToUseArmor(*spec);
}

bool RoomListIsEmptyGuards::allows() const { return roomListModel->listImmutable().empty(); }

} // namespace mrv
