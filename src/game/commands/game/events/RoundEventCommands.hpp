#pragma once
// The handlers of the server's round events: the room data that starts a map, the countdown, the starts and
// finishes of rounds and sub-rounds and a user's level-up. They change the room, the round models and the
// player's profile; views follow the models' messages.

#include "game/commands/net/JSONResponseCommands.hpp"
#include "game/models/room/RoomRecords.hpp"
#include "game/models/room/user/ConditionModel.hpp"

namespace mrv {

class AdsModel;
class LocaleModel;
class GameType;
class MissionRewardType;
class LobbyRoomModel;
class RoundModel;
class SocialModel;
class SocketRequestPrefixModel;
class SubRoundModel;
class UserListModel;
class UserModel;
class WorldPhysicsModel;
class WorldRoomModel;

/// The name and map of the room for the analytics events: "DEATHMATCH_3".
std::string roomEventId(const WorldRoomModel& room);

/// The room data answer fills the room, which then reports itself populated and so starts the building of the
/// world. A second answer while the room is filled would build over the live world: it is logged and ignored.
class HandleRoomDataResponseCommand final : public AbstractHandleJSONResponseCommand {
protected:
    void handleSuccessResult() override;

private:
    Autowired<WorldRoomModel> worldRoomModel{this};
    Autowired<UserModel> userModel{this};
    Autowired<SocketRequestPrefixModel> socketRequestPrefixModel{this};
    Autowired<LobbyRoomModel> lobbyRoomModel{this};
};

/// The countdown to the next round: whole seconds of the delay, cut toward zero.
class HandleGamePrepareStartCommand final : public AbstractCommunicatorCommand {
public:
    void execute() override;

private:
    Autowired<RoundModel> roundModel{this};
};

/// A round starts: the room, the world and its props anew, the round model STARTED (a restart shows as
/// FINISHED first), and outside missions every player respawns, or waits for a rewarded video that is showing.
class HandleGameStartResponseCommand final : public AbstractCommunicatorCommand {
public:
    void execute() override;

private:
    Autowired<WorldRoomModel> worldRoomModel{this};
    Autowired<WorldPhysicsModel> worldPhysicsModel{this};
    Autowired<UserListModel> userListModel{this};
    Autowired<UserModel> userModel{this};
    Autowired<SocialModel> socialModel{this};
    Autowired<AdsModel> adsModel{this, orElse()};
    Autowired<LocaleModel> localeModel{this, orElse()};
};

/// The end of a round: the mission result and its reward, or the winner; every user's rewards; the user saved.
/// Answered without a result by the server; one that says "OK" is taken the same way, one that says "ERROR"
/// is ignored. A star count outside 0 to 3 grants nothing, and the round still finishes.
class HandleGameFinishResponseCommand final : public AbstractHandleJSONResponseCommand {
protected:
    void handleSuccessResult() override { finish(); }
    void handleUnknownResult() override { finish(); }

private:
    void finish();
    /// Fills the mission result and raises the mission's tier; the tier whose reward is still to be granted.
    const MissionRewardType* finishMission(const Json& data);
    void finishArena(const Json& data);
    void grantItem(const MissionRewardType& tier);

    Autowired<WorldRoomModel> worldRoomModel{this};
    Autowired<UserModel> userModel{this};
    Autowired<SocialModel> socialModel{this};
    GameFinishConditionVo finishRecord_;
};

/// An elimination sub-round starts: conditions, items and fighters are reset; props are not rebuilt.
class HandleSubRoundStartResponseCommand final : public AbstractCommunicatorCommand {
public:
    void execute() override;

private:
    Autowired<WorldRoomModel> worldRoomModel{this};
    Autowired<WorldPhysicsModel> worldPhysicsModel{this};
    Autowired<SocialModel> socialModel{this};
};

/// An elimination sub-round ends with its winning team (none for a draw) and both scores.
class HandleSubRoundFinishResponseCommand final : public AbstractHandleJSONResponseCommand {
protected:
    void handleSuccessResult() override { finish(); }
    void handleUnknownResult() override { finish(); }

private:
    void finish();

    Autowired<WorldRoomModel> worldRoomModel{this};
    Autowired<UserModel> userModel{this};
    Autowired<SocialModel> socialModel{this};
};

/// A user reached a new level; the user id is published as "userId" for the rows that follow.
class HandleLevelUpResponseCommand final : public AbstractCommunicatorCommand {
public:
    void execute() override;

private:
    Autowired<WorldRoomModel> worldRoomModel{this};
    Autowired<UserListModel> userListModel{this};
    Autowired<SocialModel> socialModel{this};
};

} // namespace mrv
