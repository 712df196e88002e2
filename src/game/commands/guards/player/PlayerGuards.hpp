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

/// No player body for "userId" (a fighter this client does not drive), or its dying component says dead.
class PlayerIsDeadGuards final : public AbstractPlayerGuards {
public:
    bool allows() const override;
};

/// The map item at "pointId" may be picked up; a refusal for a full fighter or an active power-up shows why.
class PlayerItemPickUpConditionGuards final : public AbstractPlayerGuards {
public:
    static constexpr int MAX_GRENADES = 5;
    bool allows() const override;

private:
    Autowired<int> pointId{this, "pointId"};
};

/// Base of the guards that ask what is right in front of a fighter's gun: they cast its short close ray.
class AbstractPlayerCloseRayCollisionGuards : public AbstractPlayerGuards {
protected:
    /// Casts the close ray of "userId" and answers whether its first hit is any shape.
    bool closeRayCollidesGround() const;

private:
    Autowired<ICommandMapper> commandMapper{this};
};

/// Something is right in front of the gun, so the attack input strikes unarmed instead of shooting.
class PlayerCanAttackUnarmedGuards final : public AbstractPlayerCloseRayCollisionGuards {
public:
    bool allows() const override { return closeRayCollidesGround(); }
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
