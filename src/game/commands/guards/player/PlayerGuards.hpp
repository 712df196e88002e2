#pragma once
// Conditions on who a fighter is and what it may pick up: spectators, the main player, this client's users,
// and the flag pick-up and delivery rules of capture the flag.

#include "game/commands/guards/player/AbstractPlayerGuards.hpp"

namespace mrv {

class LatestJSONResponseModel;

/// The user list has no user "userId" (0 when none is given), or that user only watches.
class PlayerIsSpectatorGuards final : public AbstractAppGuards {
public:
    bool allows() const override;

private:
    Autowired<int> userId{this, "userId", orElse(0)};
    Autowired<UserListModel> userListModel{this};
};

/// "userId" is this account's user; never for 0, which is also the answer when none is given.
class UserIsMainPlayerGuards final : public AbstractAppGuards {
public:
    bool allows() const override;

private:
    Autowired<int> userId{this, "userId", orElse(0)};
    Autowired<UserModel> userModel{this};
};

/// The user list holds the "userId" of the latest JSON answer.
class UserIsPlayerGuards final : public AbstractAppGuards {
public:
    bool allows() const override;

private:
    Autowired<LatestJSONResponseModel> latestResponseModel{this};
    Autowired<UserListModel> userListModel{this};
};

/// The enemy flag at "pointId" may be taken: the user has enemies in the room, carries no flag, and the flag is
/// not of its own team.
class PlayerEnemyFlagPickUpConditionGuards final : public AbstractPlayerGuards {
public:
    bool allows() const override;

private:
    Autowired<int> pointId{this, "pointId"};
};

/// The user carries a flag and "pointId" holds its own team's flag.
class PlayerEnemyFlagDeliveredConditionGuards final : public AbstractPlayerGuards {
public:
    bool allows() const override;

private:
    Autowired<int> pointId{this, "pointId"};
};

} // namespace mrv
