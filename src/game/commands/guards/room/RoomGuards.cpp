/*
 * Answers conditions by reading a model and comparing the value with an injected parameter, except
 * the contest guard, which passes on the room's own flag. Lookups that find nothing log the id and
 * refuse.
 */
#include "game/commands/guards/room/RoomGuards.hpp"

#include "game/models/profile/ProfileModel.hpp"
#include "game/models/room/WorldRoomModel.hpp"
#include "game/models/user/UserModel.hpp"
#include "game/models/world/WorldPhysicsModel.hpp"
#include "game/models/world/body/interactive/InteractiveBodyModel.hpp"
#include "game/models/world/shape/ShapeModel.hpp"
#include "platform/runtime/Log.hpp"

namespace mrv {

bool CheckTotalUserCountGuards::allows() const { return worldRoomModel->userCount() == *totalUserCount; }

bool CheckAliveUserCountGuards::allows() const { return worldRoomModel->aliveUserCount() == *aliveUserCount; }

bool CheckInteractedShapeIdGuards::allows() const {
    const auto prop = worldPhysicsModel->interactiveBodyObjectById(*objectId);
    if (!prop) {
        log("CheckInteractedShapeIdGuards", "The level has no prop '{}'", *objectId);
        return false;
    }
    const auto shape = prop->latestInteractionData().currentShape();
    // A null shape refuses before its id is read, so a prop whose latest interaction has no
    // current shape never matches.
    return shape && shape->id() == *shapeId;
}

bool CheckPlayerEquippedWeaponCountGuards::allows() const {
    const UserModel* user = userListModel->getImmutable(*userId);
    // The profile is asked for only when the user was found, so the single null check below covers
    // both cases.
    const ProfileModel* profile = user ? user->currentProfileImmutable() : nullptr;
    if (!profile) {
        log("CheckPlayerEquippedWeaponCountGuards", "No user {} with a profile to count weapons of", *userId);
        return false;
    }
    return profile->equippedWeaponsCount() == *equippedWeaponCount;
}

bool CurrentRoomIsContestGuards::allows() const { return worldRoomModel->isContest(); }

} // namespace mrv
