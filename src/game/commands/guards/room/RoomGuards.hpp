#pragma once
// Conditions that level scripts name in a map command's guard list, by alias, with their numbers and ids as
// parameters; and whether the current room is a contest. Every comparison is exact equality.

#include "game/commands/AbstractAppCommand.hpp"

namespace mrv {

class UserListModel;
class WorldPhysicsModel;
class WorldRoomModel;

/// "check_total_user_count": the room holds exactly "totalUserCount" users, alive or dead, bots included.
class CheckTotalUserCountGuards final : public AbstractAppGuards {
public:
    static constexpr std::string_view ALIAS = "check_total_user_count";
    bool allows() const override;

private:
    Autowired<int> totalUserCount{this, "totalUserCount"};
    Autowired<WorldRoomModel> worldRoomModel{this};
};

/// "check_alive_user_count": exactly "aliveUserCount" room users are alive.
class CheckAliveUserCountGuards final : public AbstractAppGuards {
public:
    static constexpr std::string_view ALIAS = "check_alive_user_count";
    bool allows() const override;

private:
    Autowired<int> aliveUserCount{this, "aliveUserCount"};
    Autowired<WorldRoomModel> worldRoomModel{this};
};

/// "check_interacted_shape": the prop "objectId" has a shape of its own in its latest contact and its id is
/// "shapeId". A prop the level lacks refuses.
class CheckInteractedShapeIdGuards final : public AbstractAppGuards {
public:
    static constexpr std::string_view ALIAS = "check_interacted_shape";
    bool allows() const override;

private:
    Autowired<std::string> objectId{this, "objectId"};
    Autowired<std::string> shapeId{this, "shapeId"};
    Autowired<WorldPhysicsModel> worldPhysicsModel{this};
};

/// "check_player_equipped_weapon_count": the current profile of "userId" has exactly "equippedWeaponCount"
/// weapons equipped. A user missing from the user list, or without a profile, refuses.
class CheckPlayerEquippedWeaponCountGuards final : public AbstractAppGuards {
public:
    static constexpr std::string_view ALIAS = "check_player_equipped_weapon_count";
    bool allows() const override;

private:
    Autowired<int> equippedWeaponCount{this, "equippedWeaponCount"};
    Autowired<int> userId{this, "userId"};
    Autowired<UserListModel> userListModel{this};
};

class CurrentRoomIsContestGuards final : public AbstractAppGuards {
public:
    bool allows() const override;

private:
    Autowired<WorldRoomModel> worldRoomModel{this};
};

} // namespace mrv
