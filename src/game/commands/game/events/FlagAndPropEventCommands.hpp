#pragma once
// The server's capture-the-flag events (an enemy flag picked up, delivered or lost) and its events on the
// level's props (removed, switched on or off, set in motion). Four of the six frames echo the acting user's
// movement first, as the movement frames do.

#include "game/commands/game/events/MovementEventCommands.hpp"

namespace mrv {

class RoomUserModel;

/// The flag that the user's team attacks now has the user as its carrier.
class HandleEnemyFlagPickedResponseCommand final : public HandleMovementCommand {
protected:
    void readAndApplyResponse() override;
    void handleAction(std::int32_t) override {}
};

/// A carried flag reached its base: scores, the delivery report, the carrier's level and experience.
class HandleEnemyFlagDeliveredResponseCommand final : public HandleMovementCommand {
protected:
    void readAndApplyResponse() override;
    void handleAction(std::int32_t) override {}
};

/// A carrier lost its flag.
class HandleEnemyFlagLostResponseCommand final : public AbstractCommunicatorCommand {
public:
    void execute() override;

private:
    Autowired<WorldPhysicsModel> worldPhysicsModel{this};
    Autowired<WorldRoomModel> worldRoomModel{this};
};

/// A prop was removed by the client that ran the removal; the echo only moves the sender.
class HandleRemoveInteractiveBodyModelCommand final : public HandleMovementCommand {
protected:
    void readAndApplyResponse() override;
    bool readsWithoutBody() const override { return true; }
};

/// A prop, or one of its shapes, switched on or off: this echo is what switches it, on every client.
class HandleEnableOrDisableInteractiveBodyModelCommand final : public HandleMovementCommand {
protected:
    void readAndApplyResponse() override;
    bool readsWithoutBody() const override { return true; }
};

/// A prop's position and motion, a motion marked permanent kept on every step.
class HandleUpdateInteractiveObjectPhysicsCommand final : public AbstractCommunicatorCommand {
public:
    void execute() override;

private:
    Autowired<WorldPhysicsModel> worldPhysicsModel{this};
};

} // namespace mrv
