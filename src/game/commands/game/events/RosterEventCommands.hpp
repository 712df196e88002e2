#pragma once
// The handlers that keep the room's roster in step with the server during a map: bots this client asked for,
// the teams the server assigns, and the answer to leaving the map.

#include "game/commands/net/JSONResponseCommands.hpp"

namespace mrv {

class GameItemsSpecModel;
class UserListModel;
class WorldPhysicsModel;
class WorldRoomModel;

/// A bot this client asked for: its user, completed from the catalogue, joins the user list; its room user
/// and body come with the join frame that follows. A failed answer changes nothing.
class HandleCreateBotResponseCommand final : public AbstractHandleJSONResponseCommand {
protected:
    void handleSuccessResult() override;

private:
    Autowired<UserListModel> userListModel{this};
    Autowired<GameItemsSpecModel> gameItemsSpecModel{this};
    Autowired<IAppFactoryImmutable> modelFactory{this, "modelFactory"};
};

/// The server assigned a user's team: the room user and the body take it, and the user id is published as
/// "userId" for the rows that follow the answer (respawn, the map's first commands, the bot's controller).
class HandleSelectTeamResponseCommand final : public AbstractHandleJSONResponseCommand {
protected:
    void handleSuccessResult() override;

private:
    Autowired<WorldRoomModel> worldRoomModel{this};
    Autowired<WorldPhysicsModel> worldPhysicsModel{this};
};

/// Consumes the answer to leaving the map; the lobby's rows that follow do the work. An answer of no known
/// result is consumed the same way.
class HandlePlayerQuitMapCommand final : public AbstractHandleJSONResponseCommand {
protected:
    void handleSuccessResult() override {}
    void handleUnknownResult() override {}
};

} // namespace mrv
