#pragma once
// The server's echoes of how fighters move and what happens to them between attacks: movement, health lost
// without an attack, respawns, reloads, weapon changes, weapons taken away and picked map items; and two
// commands that are no answers: the respawns that waited for a rewarded video and the copy of the account's
// money into the player's room record. A fighter this client drives has already done what it asked for, so the
// echoes leave its movement alone.
//
// Every read is checked: a frame that ends early is logged and the rest of it dropped.

#include "game/commands/net/AbstractCommunicatorCommand.hpp"

#include <cstdint>
#include <memory>
#include <stdexcept>

namespace mrv {

class GameItemsSpecModel;
class PlayerBodyModel;
class ProfileModel;
class UserBodyModel;
class UserListModel;
class UserModel;
class WorldPhysicsModel;
class WorldRoomModel;

/// A frame that names something that does not exist; the rest of it is dropped like a frame that ends early.
struct BadFrame : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// Runs a command of another feature by its key; one that no table of this build ever mapped is logged and
/// skipped instead of failing the whole answer.
bool runFeatureCommand(ICommandMapper* mapper, TypeKey command, const Value& data = {});

/// The 23-byte transform at the head of every movement-family answer.
struct MovementBlock {
    bool faceLeft = false;
    double aimAngle = 0, x = 0, y = 0, vx = 0, vy = 0;
    bool climbing = false, crouching = false;
};

/// The movement echo and the base of every answer that starts with the acting user's transform.
class HandleMovementCommand : public AbstractCommunicatorCommand {
public:
    void execute() override;

protected:
    /// Reads the block and applies it to a fighter this client does not drive, then runs `handleAction`.
    /// Subclasses read their own fields around it.
    virtual void readAndApplyResponse();
    /// The reaction of a remote fighter to the action id; the attack and flag answers replace it with none.
    virtual void handleAction(std::int32_t actionId);
    /// An answer whose sender has no fighter body is read on only where the fields after the block matter.
    virtual bool readsWithoutBody() const { return false; }

    void readMovementBlock();
    /// Facing, aim, position and velocity of a remote fighter.
    void applyMovementBlock();
    bool isLocallyControlled() const { return playerBody_ != nullptr; }

    std::int32_t userId_ = 0;
    std::shared_ptr<UserBodyModel> userBody_;
    std::shared_ptr<PlayerBodyModel> playerBody_;
    MovementBlock block_;

    Autowired<WorldPhysicsModel> worldPhysicsModel{this};
    Autowired<WorldRoomModel> worldRoomModel{this};
    Autowired<UserListModel> userListModel{this};
};

/// Health lost without an attack (the zero zone of elimination rounds); a death shows as a suicide.
class HandleHealthUpdateResponseCommand final : public AbstractCommunicatorCommand {
public:
    void execute() override;

private:
    Autowired<WorldPhysicsModel> worldPhysicsModel{this};
    Autowired<WorldRoomModel> worldRoomModel{this};
};

/// A user returns to life at a level point "user_" and the number.
class HandleRespawnCommand final : public AbstractCommunicatorCommand {
public:
    void execute() override;

private:
    Autowired<WorldPhysicsModel> worldPhysicsModel{this};
    Autowired<WorldRoomModel> worldRoomModel{this};
    Autowired<UserListModel> userListModel{this};
    Autowired<UserModel> userModel{this};
};

/// A reload answer starts the reload delay that the last weapon change set.
class HandleReloadResponseCommand final : public AbstractCommunicatorCommand {
public:
    void execute() override;

private:
    Autowired<WorldPhysicsModel> worldPhysicsModel{this};
};

/// A user's weapon in hand changed.
class HandleChangeWeaponCommand final : public AbstractCommunicatorCommand {
public:
    void execute() override;

private:
    double catalogueReloadSeconds(std::int32_t weaponId) const;

    Autowired<GameItemsSpecModel> gameItemsSpecModel{this};
    Autowired<WorldPhysicsModel> worldPhysicsModel{this};
    Autowired<WorldRoomModel> worldRoomModel{this};
    Autowired<UserListModel> userListModel{this};
};

/// A weapon taken away while the map lasts, from a fighter this client drives.
class HandleUnequipWeaponCommand final : public AbstractCommunicatorCommand {
public:
    void execute() override;

private:
    Autowired<WorldPhysicsModel> worldPhysicsModel{this};
    Autowired<WorldRoomModel> worldRoomModel{this};
    Autowired<UserListModel> userListModel{this};
};

/// A map item was picked up: its effect on the picker, and the item's respawn.
class HandleMapItemPickedCommand final : public AbstractCommunicatorCommand {
public:
    void execute() override;

private:
    void collectWeapon(ProfileModel& profile, std::int32_t userId, std::int32_t weaponId, std::int32_t totalAmmo);

    Autowired<WorldPhysicsModel> worldPhysicsModel{this};
    Autowired<WorldRoomModel> worldRoomModel{this};
    Autowired<UserListModel> userListModel{this};
};

/// A rewarded video closed: the players that waited for it respawn.
class ImplementDelayedRespawnsCommand final : public AbstractAppCommand {
public:
    void execute() override;

private:
    Autowired<WorldRoomModel> worldRoomModel{this};
    Autowired<ICommandMapper> commandMapper{this};
};

/// The account's silver and gold, copied into the player's room record.
class UpdateRoomUserModelMoneyCommand final : public AbstractAppCommand {
public:
    void execute() override;

private:
    Autowired<WorldRoomModel> worldRoomModel{this};
    Autowired<UserModel> userModel{this};
};

} // namespace mrv
