#pragma once
// The way from a lobby screen into a round: the quick join-or-create over a list of maps, the join of a listed
// room, the creation of a mission, tutorial, debug or contest room, the three answer handlers that record the
// server's room as the selected room, and the step that opens its map.

#include "game/commands/net/AbstractCommunicatorCommand.hpp"
#include "game/commands/net/JSONResponseCommands.hpp"
#include "game/models/communicators/socket/SocketRequestPrefixModel.hpp"
#include "game/models/communicators/socket/vo/JsonRequestVos.hpp"
#include "game/models/gameItemsSpec/GameItemsSpecModel.hpp"
#include "game/models/room/lobby/LobbyRoomModel.hpp"
#include "game/models/settings/SettingsModel.hpp"
#include "game/models/user/UserModel.hpp"

namespace mrv {

class CreateRoomVo;

/// Joins or creates a room of the selected game type over the selected maps (all maps of the mode when no map or
/// no game type is selected), with bots unless the settings switched them off.
class JoinOrCreateRoomCommand final : public AbstractCommunicatorCommand {
public:
    void execute() override;

private:
    Autowired<ISettingsModelImmutable> settingsModel{this};
    Autowired<IGameItemsSpecModelImmutable> gameItemsSpecModel{this};
    Autowired<IUserModelImmutable> userModel{this};
    Autowired<ISocketRequestPrefixModel> prefixModel{this, orElse()};
};

/// Joins the room `roomId` of the game type id `gameType`, as a contest when `isContest`.
class JoinRoomCommand final : public AbstractCommunicatorCommand {
public:
    void execute() override;

private:
    Autowired<int> roomId{this, "roomId"};
    Autowired<int> gameType{this, "gameType"};
    Autowired<bool> isContest{this, "isContest", orElse(false)};
};

/// Base of the commands that create a room: sends a create record behind a fresh request stamp.
class AbstractCreateRoomCommand : public AbstractCommunicatorCommand {
protected:
    /// Sends the create action of the record's game type and contest flag; a type without one sends nothing.
    void createRoom(const CreateRoomVo& vo);
    /// Runs `CreateRoomCommand` with the record, on the context's mapper where there is one.
    void runCreateRoom(std::shared_ptr<const CreateRoomVo> vo);

    Autowired<IUserModel> userModel{this};
    Autowired<ISocketRequestPrefixModel> prefixModel{this, orElse()};
};

/// Creates the room that the filled record `vo` describes.
class CreateRoomCommand final : public AbstractCreateRoomCommand {
public:
    /// The run's data: the record under the name "vo".
    static Value data(std::shared_ptr<const CreateRoomVo> vo);
    void execute() override { createRoom(*vo); }

private:
    Autowired<const CreateRoomVo> vo{this, "vo"};
};

/// Creates the room of mission `id` (a mission's id is its map id).
class CreateMissionRoomCommand final : public AbstractCreateRoomCommand {
public:
    static constexpr std::string_view ALIAS = "mission_start";
    static constexpr std::string_view DESCRIPTION = "Starts mission. Params: id - mission id;";
    void execute() override;

private:
    Autowired<int> id{this, "id"};
};

/// The tutorial: the first launch is over, the mission game type, the single-player mode set silently, then the
/// room of mission 100.
class CreateTutorialRoomCommand final : public AbstractAppCommand {
public:
    static constexpr int TUTORIAL_MISSION_ID = 100;
    void execute() override;

private:
    Autowired<IAppModel> appModel{this};
    Autowired<ICommandMapper> commandMapper{this};
};

/// The debug room: a spectated deathmatch on the start-up map.
class CreateDebugRoomCommand final : public AbstractCreateRoomCommand {
public:
    void execute() override;
};

/// A contest on the first selected map, with the stake `priceSilver` or `priceGold`, for players near the
/// player's level.
class CreateContestCommand final : public AbstractCreateRoomCommand {
public:
    void execute() override;

private:
    Autowired<int> priceSilver{this, "priceSilver", orElse(0)};
    Autowired<int> priceGold{this, "priceGold", orElse(0)};
};

class StartCreatingContestCommand final : public AbstractAppCommand {
public:
    void execute() override { appModel->setIsCreatingContest(true); }

private:
    Autowired<IAppModel> appModel{this};
};

class StopCreatingContestCommand final : public AbstractAppCommand {
public:
    void execute() override { appModel->setIsCreatingContest(false); }

private:
    Autowired<IAppModel> appModel{this};
};

class SelectGoldContestTypeCommand final : public AbstractAppCommand {
public:
    void execute() override;

private:
    Autowired<IAppModel> appModel{this};
};

class SelectSilverContestTypeCommand final : public AbstractAppCommand {
public:
    void execute() override;

private:
    Autowired<IAppModel> appModel{this};
};

/// Base of the room answers: the room record of an "OK" answer, when it holds one.
class AbstractHandleRoomResponseCommand : public AbstractHandleJSONResponseCommand {
protected:
    void handleUnknownResult() override {}
    /// The answer's "room", or null.
    const Json* room() const;
    Autowired<ILobbyRoomModel> selectedRoomModel{this};
};

/// A join answer sets the selected room's id and map id; its game type stays.
class HandleJoinRoomResponseCommand final : public AbstractHandleRoomResponseCommand {
protected:
    void handleSuccessResult() override;
};

/// A create answer sets the selected room's id, map id and game type.
class HandleCreateRoomResponseCommand final : public AbstractHandleRoomResponseCommand {
protected:
    void handleSuccessResult() override;
};

/// A join-or-create answer sets the selected room's id and map id.
class HandleJoinOrCreateRoomResponseCommand final : public AbstractHandleRoomResponseCommand {
protected:
    void handleSuccessResult() override;
};

/// Opens the selected room's map: the main context answers the new map id by building the round.
class GotoWorldCommand final : public AbstractAppCommand {
public:
    void execute() override { appModel->setCurrentMapId(selectedRoomModel->mapId()); }

private:
    Autowired<IAppModel> appModel{this};
    Autowired<ILobbyRoomModel> selectedRoomModel{this};
};

/// Allows when the latest answer carries a room record: only such an answer may open a map, since the
/// achievements push shares its id with one of the join-or-create answers.
class LatestResponseHoldsRoomGuards final : public AbstractAppGuards {
public:
    bool allows() const override;

private:
    Autowired<ILatestJSONResponseModelImmutable> latestResponseModel{this};
};

} // namespace mrv
