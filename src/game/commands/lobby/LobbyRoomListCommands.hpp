#pragma once
// The contest room list and what uses it: the contest screen's list, the presentation show's random spectated
// room, the next mission after a finished one, and the contest screen's help, which replays its tour steps.

#include "game/commands/net/AbstractCommunicatorCommand.hpp"
#include "game/commands/net/JSONResponseCommands.hpp"
#include "game/models/room/lobby/LobbyRoomListModel.hpp"
#include "game/models/room/lobby/LobbyRoomModel.hpp"
#include "game/models/user/UserModel.hpp"
#include "game/models/wizard/WizardModel.hpp"
#include "platform/runtime/Random.hpp"

namespace mrv {

/// Asks for the contest rooms of the selected mode.
class GetRoomListCommand final : public AbstractCommunicatorCommand {
public:
    void execute() override;
};

/// A successful answer replaces the room list; any other leaves it.
class HandleRoomListResponseCommand final : public AbstractHandleJSONResponseCommand {
protected:
    void handleSuccessResult() override;
    void handleUnknownResult() override {}

private:
    Autowired<ILobbyRoomListModel> roomListModel{this};
};

/// Makes a random room of the (non-empty) list the selected room, as a plain room: no contest, no stakes.
class SelectRandomRoomCommand final : public AbstractAppCommand {
public:
    void execute() override;

private:
    Autowired<ILobbyRoomListModel> roomListModel{this};
    Autowired<ILobbyRoomModel> selectedRoomModel{this};
    Autowired<Random> random{this, orElse()};
    Random own_;
};

/// Asks to watch the selected room.
class SpectateRoomCommand final : public AbstractCommunicatorCommand {
public:
    void execute() override;

private:
    Autowired<ILobbyRoomModelImmutable> selectedRoomModel{this};
};

/// A successful spectate answer makes the user a spectator for the rest of the run.
class HandleSpectateRoomResponseCommand final : public AbstractHandleJSONResponseCommand {
protected:
    void handleSuccessResult() override;
    void handleUnknownResult() override {}

private:
    Autowired<IUserModel> userModel{this};
};

/// Starts the mission after the finished one: the next mission id goes back to 0 and its room is created.
class PlayNextMissionCommand final : public AbstractAppCommand {
public:
    void execute() override;

private:
    Autowired<IAppModel> appModel{this};
    Autowired<ICommandMapper> commandMapper{this};
};

/// The contest screen's help: its tour steps are shown again from the first.
class ReplayContestScreenWizardStepsCommand final : public AbstractAppCommand {
public:
    void execute() override;

private:
    Autowired<IWizardModel> wizardModel{this, orElse()};
};

} // namespace mrv
