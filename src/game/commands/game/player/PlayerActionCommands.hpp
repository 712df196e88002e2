#pragma once
// What a fighter this client drives does when its player or its bot asks: run, stop, stand up, jump,
// crouch, climb, turn and aim. Each command changes the fighter in the local world at once, so it reacts
// in the same frame, and then reports the new state to the game server through `PlayerMovementCommand`,
// which writes the fighter's whole movement block. Movement is news only for the other clients, so it is
// sent in the online modes alone.
//
// The commands are single instances re-injected for every run: what a run needs after it has run
// another command it copies into locals first.

#include "game/commands/AbstractAppCommand.hpp"
#include "game/commands/net/AbstractCommunicatorCommand.hpp"
#include "game/models/communicators/socket/SocketRequestPrefixModel.hpp"
#include "game/models/room/WorldRoomModel.hpp"
#include "game/models/settings/SettingsModel.hpp"
#include "game/models/user/UserModel.hpp"
#include "game/models/world/WorldPhysicsModel.hpp"
#include "platform/data/Json.hpp"

#include <cstdint>
#include <memory>

namespace mrv {

class MovementVo;
class PlayerBodyModel;
class SocketAction;

/// Fills a request's movement block from the fighter's body as it is now.
void populateMovementVo(MovementVo& vo, const PlayerBodyModel& body);

/// A command that acts on one locally driven fighter and reports through `PlayerMovementCommand`.
class AbstractPlayerActionCommand : public AbstractAppCommand {
protected:
    /// The fighter of `userId`, or null when the world has none.
    std::shared_ptr<PlayerBodyModel> playerBodyModel() const;
    /// Runs `PlayerMovementCommand` for this run's user with the action.
    void sendAction(const SocketAction& action);
    /// Runs command C with the reused data record.
    template <typename C>
    void run() {
        commandMapper->execute<C>(Value(mappingData));
    }

    Autowired<int> userId{this, "userId", orElse(0)};
    Autowired<IWorldPhysicsModel> worldPhysicsModel{this};
    Autowired<ICommandMapper> commandMapper{this};
    /// The context's own factory, for values a data record cannot carry.
    Autowired<AppFactory> contextFactory{this};
    /// Data of the nested runs, kept for the command's life; each nested command reads only its own keys.
    Json mappingData = Json::object();
};

/// A communicator command for one locally driven fighter and its user model.
class AbstractPlayerCommunicatorCommand : public AbstractCommunicatorCommand {
protected:
    std::shared_ptr<PlayerBodyModel> playerBodyModel() const;
    /// The user of `userId` in this client's user list (the player and its bots), or null.
    IUserModel* userModel() const;

    Autowired<IUserListModel> userListModel{this};
    Autowired<int> userId{this, "userId", orElse(0)};
    Autowired<IWorldPhysicsModel> worldPhysicsModel{this};
};

/// Writes and sends one request that carries the fighter's movement block: the stamp (while `usePrefix`),
/// the user id, then the record's bytes. Subclasses choose the record, fill their own fields and choose
/// the action. By default movement goes out only in the online modes.
class PlayerMovementCommand : public AbstractCommunicatorCommand {
public:
    void execute() override;

protected:
    virtual MovementVo& createVo();
    /// The movement block; subclasses call this first and then set their own fields.
    virtual void populateVoWithData(MovementVo& vo, PlayerBodyModel& body);
    virtual bool usePrefix() const { return true; }
    virtual const ByteArrayEx& voBytes(MovementVo& vo);
    virtual std::int32_t getActionId() const { return *actionId; }
    bool actionAllows() const override;

    /// Resolved at the start of each run.
    IUserModel* userModel = nullptr;
    std::shared_ptr<PlayerBodyModel> playerBodyObject;

    Autowired<IUserListModel> userListModel{this};
    Autowired<int> userId{this, "userId", orElse(0)};
    Autowired<IWorldPhysicsModel> worldPhysicsModel{this};
    Autowired<int> actionId{this, "actionId", orElse(0)};
    Autowired<ISocketRequestPrefixModel> socketRequestPrefixModel{this};
};

/// Runs one way: turns that way first unless aiming (an aiming fighter may run backwards), and sends
/// `RUN_...` (or `CROUCH_...` while crouching) only when the run starts, so a held key sends one request.
class AbstractPlayerMoveCommand : public AbstractPlayerActionCommand {
public:
    void execute() override;

protected:
    virtual bool right() const = 0;
};

class PlayerMoveRightCommand final : public AbstractPlayerMoveCommand {
protected:
    bool right() const override { return true; }
};

class PlayerMoveLeftCommand final : public AbstractPlayerMoveCommand {
protected:
    bool right() const override { return false; }
};

/// Stops a run, keeping a crouch; sends `CROUCH` or `STAY`.
class PlayerStopHorizontalCommand final : public AbstractPlayerActionCommand {
public:
    void execute() override;
};

/// Hangs on the ladder; sends `CLIMB`.
class PlayerStopVerticalCommand final : public AbstractPlayerActionCommand {
public:
    void execute() override;
};

/// Stands a crouching fighter up; a light push up (`joystickCrouch`) does so only under the
/// crouch-with-joystick setting.
class PlayerStayCommand final : public AbstractPlayerActionCommand {
public:
    void execute() override;

private:
    Autowired<bool> joystickCrouch{this, "joystickCrouch", orElse(false)};
    Autowired<ISettingsModelImmutable> settingsModel{this};
};

class PlayerJumpCommand final : public AbstractPlayerActionCommand {
public:
    void execute() override;
};

class PlayerCrouchCommand final : public AbstractPlayerActionCommand {
public:
    static constexpr std::string_view ALIAS = "player_crouch";
    static constexpr std::string_view DESCRIPTION = "Crouch. Params: userId";
    void execute() override;
};

class PlayerToggleCrouchCommand final : public AbstractPlayerActionCommand {
public:
    void execute() override;
};

/// Takes hold of the ladder the fighter has entered.
class PlayerClimbCommand final : public AbstractPlayerActionCommand {
public:
    void execute() override;
};

class PlayerClimbUpCommand final : public AbstractPlayerActionCommand {
public:
    void execute() override;
};

class PlayerClimbDownCommand final : public AbstractPlayerActionCommand {
public:
    void execute() override;
};

/// Faces left exactly when the angle points into the left half (π/2, 3π/2); sends nothing.
class PlayerRotateCommand final : public AbstractPlayerActionCommand {
public:
    void execute() override;

private:
    Autowired<WholeOrReal> angle{this, "angle", orElse(0.0)};
};

/// Aims at the angle and brings the fire point and aim ray up to date at once; sends nothing.
class PlayerAimCommand final : public AbstractPlayerActionCommand {
public:
    void execute() override;

private:
    Autowired<WholeOrReal> angle{this, "angle", orElse(0.0)};
};

/// Stops aiming; the aim angle stays.
class PlayerAimStopCommand final : public AbstractPlayerActionCommand {
public:
    void execute() override;
};

} // namespace mrv
