#pragma once
// Base of the guards on one fighter ("userId"): before its own answer a subclass resolves the user of the user
// list, the player body (only locally controlled fighters have one) and the room user. A guard whose fighter
// lacks what it reads refuses, so a stale or foreign id never passes an input mapping.

#include "game/commands/AbstractAppCommand.hpp"

#include <memory>

namespace mrv {

class PlayerBodyModel;
class ProfileModel;
class ProfileWeaponModel;
class RoomUserModel;
class UserListModel;
class UserModel;
class WorldPhysicsModel;
class WorldRoomModel;

class AbstractPlayerGuards : public AbstractAppGuards {
public:
    /// Resolves the three and refuses; subclasses give the answer.
    bool allows() const override;

protected:
    /// What `allows` of the base resolved, for the subclass's answer.
    const UserModel* userModel() const { return userModel_; }
    const std::shared_ptr<PlayerBodyModel>& playerBodyModel() const { return playerBodyModel_; }
    RoomUserModel* playerRoomModel() const { return playerRoomModel_.get(); }
    /// The user's current profile, or null.
    const ProfileModel* profile() const;
    /// The selected weapon of the current profile, or null.
    const ProfileWeaponModel* selectedWeapon() const;

    Autowired<int> userId{this, "userId"};
    Autowired<UserListModel> userListModel{this};
    Autowired<WorldRoomModel> worldRoomModel{this};
    Autowired<WorldPhysicsModel> worldPhysicsModel{this};

private:
    mutable const UserModel* userModel_ = nullptr;
    mutable std::shared_ptr<PlayerBodyModel> playerBodyModel_;
    mutable std::shared_ptr<RoomUserModel> playerRoomModel_;
};

/// The weapon belongs to the melee category, which needs no ammunition.
bool isMeleeWeapon(const ProfileWeaponModel& weapon);

} // namespace mrv
