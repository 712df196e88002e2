#pragma once
// The handlers that keep the room's roster in step with the server during a map: bots this client asked for,
// the teams the server assigns, and the answer to leaving the map.

#include "game/commands/net/JSONResponseCommands.hpp"

namespace mrv {

class GameItemsSpecModel;
class MapConsoleModel;
class UserListModel;
class WorldPhysicsModel;
class WorldRoomModel;

/// A user joined the room: its room user (a player when it is one of this client's users) and its body.
/// A join of an id the room holds already is logged and ignored.
class HandleOtherUserJoinedCommand : public AbstractHandleJSONResponseCommand {
protected:
    void handleUnknownResult() override;
    /// After a successful join; bots count themselves here.
    virtual void joined() {}

    Autowired<WorldRoomModel> worldRoomModel{this};

private:
    Autowired<UserListModel> userListModel{this};
    Autowired<MapConsoleModel> mapConsoleModel{this};
    Autowired<IAppFactoryImmutable> modelFactory{this, "modelFactory"};
    Json feedLine_ = Json::object();
};

class HandleBotJoinedCommand final : public HandleOtherUserJoinedCommand {
protected:
    void joined() override;
};

/// A user left: its projectiles, body, ragdoll and room user go.
class HandleOtherUserLeftCommand : public AbstractCommunicatorCommand {
public:
    void execute() override;

protected:
    /// After the frame was read, whether or not the user had a body.
    virtual void left() {}

    Autowired<WorldRoomModel> worldRoomModel{this};

private:
    Autowired<WorldPhysicsModel> worldPhysicsModel{this};
    Autowired<MapConsoleModel> mapConsoleModel{this};
    Json feedLine_ = Json::object();
};

/// A bot left; the room's bot count falls whether or not its body was found.
class HandleBotLeftCommand final : public HandleOtherUserLeftCommand {
protected:
    void left() override;
};

/// A chat line said by a fighter; a sender without a body is dropped.
class HandleChatCommand final : public AbstractHandleJSONResponseCommand {
protected:
    void handleUnknownResult() override;
    void handleSuccessResult() override { handleUnknownResult(); }

private:
    Autowired<WorldPhysicsModel> worldPhysicsModel{this};
};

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
