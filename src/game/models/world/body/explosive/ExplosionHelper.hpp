#pragma once
// What an explosion reaches: the fighters listed for the server (which works out the damage), and the
// pushes given to ragdolls and props nearby. The same rules serve projectiles and exploding props.

#include "game/models/communicators/socket/vo/SocketRequestVos.hpp"

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace mrv {

class AppFactory;
class BodyModel;
class InteractiveBodyModel;
class RagdollCompound;
class RoomUserModel;
class UserBodyModel;
class Vector2;

class ExplosionHelper {
public:
    /// Fighters count within this distance on each axis (strictly), between centres of mass.
    static constexpr double USER_REACH = 140;
    /// Ragdolls and props count within this distance (strictly).
    static constexpr double IMPULSE_REACH = 100;
    /// The push is this times (reach - distance).
    static constexpr double IMPULSE_FACTOR = 40;

    /// Appends a record, taken from `hitVoFactory` (its pool of hit records), for every living fighter in reach
    /// that is not under spawn protection (unless its room user has an active power-up), with the distance between
    /// body origins. The thrower is not left out. A fighter without room user counts as having no power-up.
    static void populateRequestList(const std::map<std::int32_t, std::shared_ptr<UserBodyModel>>& bodyList,
                                    const std::map<int, std::shared_ptr<const RoomUserModel>>& roomModelList,
                                    const BodyModel& explosiveModel, const AppFactory& hitVoFactory,
                                    ExplosionHitVoList& result);
    /// Pushes the torso of every ragdoll in reach, in the space or not, away from the explosion.
    static void applyImpulseToRagDolls(double explosionPointX, double explosionPointY,
                                       const std::map<std::int32_t, std::shared_ptr<RagdollCompound>>& ragDollMap,
                                       Vector2& impulseVector);
    /// Attacks and then pushes every prop in the space and in reach, except the one named `objectId`.
    static void applyImpulseToInteractiveObjects(
        double explosionPointX, double explosionPointY,
        const std::vector<std::shared_ptr<InteractiveBodyModel>>& interactiveBodyObjectList, std::int32_t userId,
        const std::string& objectId = {});
};

} // namespace mrv
