#pragma once
// The requests that move a fighter or the player through a round rather than through the world: the
// room's state on entry, a side for the player and for each bot, a new bot, a (re)spawn, a mission restart
// and leaving the map. They go to the server in every mode, to the in-process one offline; the answers come
// back as game events.

#include "game/commands/net/AbstractCommunicatorCommand.hpp"

#include <optional>
#include <string>

namespace mrv {

class Team;
class UserModel;
class UserListModel;
class WorldPhysicsModel;
class WorldRoomModel;

class GetRoomDataCommand final : public AbstractCommunicatorCommand {
public:
    void execute() override;
};

/// Asks for a side for the user; without a team the server chooses.
class SelectTeamCommand final : public AbstractCommunicatorCommand {
public:
    void execute() override;

private:
    Autowired<int> userId{this, "userId", orElse(0)};
    Autowired<const Team> team{this, "team", orElse()};
    /// The same by its id, as data records carry it.
    Autowired<int> teamId{this, "team", orElse(-1)};
};

/// Queues the bot's AI alias (the arena bot's when none is given) and asks for a bot; the n-th bot to
/// get its team takes the n-th alias.
class CreateBotCommand final : public AbstractCommunicatorCommand {
public:
    static constexpr std::string_view ALIAS = "bot_create";
    static constexpr std::string_view DESCRIPTION = "Create bot, if possible. Params: none";
    static constexpr std::string_view DEFAULT_AI_ALIAS = "ai_multiplayer";
    void execute() override;

private:
    Autowired<std::string> aiAlias{this, "aiAlias", orElse(std::string())};
    Autowired<WorldRoomModel> worldRoomModel{this};
};

/// Asks for the fighter's (re)spawn; an `onDie` list is kept by the fighter for its next death.
class PlayerRespawnCommand : public AbstractCommunicatorCommand {
public:
    static constexpr std::string_view ALIAS = "respawn";
    static constexpr std::string_view DESCRIPTION = "Respawn player. Params: userId";
    void execute() override;

protected:
    virtual void writePoint(ByteArrayEx&) const {}
    virtual std::int32_t actionId() const;

    Autowired<int> userId{this, "userId", orElse(0)};
    Autowired<Json> onDie{this, "onDie", orElse(Json())};
    Autowired<WorldPhysicsModel> worldPhysicsModel{this};
};

class PlayerRespawnSpecificCommand final : public PlayerRespawnCommand {
public:
    static constexpr std::string_view ALIAS = "respawn_specific";
    static constexpr std::string_view DESCRIPTION = "Respawn player on specific point. Params: userId, pointId";

protected:
    void writePoint(ByteArrayEx& body) const override;
    std::int32_t actionId() const override;

private:
    Autowired<int> pointId{this, "pointId", orElse(0)};
};

class GameStartCommand final : public AbstractCommunicatorCommand {
public:
    void execute() override;
};

/// Gives back the weapons unequipped during the map, then leaves it.
class PlayerQuitMapCommand final : public AbstractCommunicatorCommand {
public:
    static constexpr std::string_view ALIAS = "player_quit";
    static constexpr std::string_view DESCRIPTION = "Quits map. Params: none";
    void execute() override;

private:
    Autowired<UserModel> userModel{this, orElse()};
};

} // namespace mrv
