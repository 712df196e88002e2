#pragma once
// The state of the room being played: its identity and limits, its users and which of them this client drives
// (the players), the map's pick-up items, team flags and interactive objects, team scores, the round and
// sub-round, contest stakes and the mission counters. The client fills its room in one step from the room-data
// answer; the offline server keeps a separate instance that it builds piece by piece and writes back as the room
// record. The room owns its users, items, objects and flags: removing or clearing disposes them.

#include "game/models/AppObjectModel.hpp"

#include <deque>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace mrv {

class Clock;
class GameItemsSpecModel;
class GameType;
class MapBotSpecVo;
class MapSpecVo;
class MissionCompleteVo;
class Mod;
class Random;
class RespawnSpecVo;
class RoomFlagModel;
class RoomInteractiveObjectModel;
class RoomInteractiveObjectVo;
class RoomItemModel;
class RoomItemVo;
class RoomUserModel;
class RoundModel;
class SubRoundModel;
class Team;
class WorldRoomVo;

struct WorldRoomModelMessage {
    static constexpr MessageType POPULATED{"POPULATED"};
    static constexpr MessageType CLEARED{"CLEARED"};
    static constexpr MessageType USER_ADDED{"USER_ADDED"};
    static constexpr MessageType USER_REMOVED{"USER_REMOVED"};
    static constexpr MessageType BOT_ADDED{"BOT_ADDED"};
    static constexpr MessageType BOT_REMOVED{"BOT_REMOVED"};
    static constexpr MessageType PLAYER_ADDED{"PLAYER_ADDED"};
    static constexpr MessageType PLAYER_REMOVED{"PLAYER_REMOVED"};
    static constexpr MessageType TEAM_SCORE_CHANGED{"TEAM_SCORE_CHANGED"};
    static constexpr MessageType SUB_ROUND_NUMBER_CHANGED{"SUB_ROUND_NUMBER_CHANGED"};
    static constexpr MessageType MISSION_COMPLETE_DATA_UPDATED{"MISSION_COMPLETE_DATA_UPDATED"};
    static constexpr MessageType PLAYER_LIVES_DECREASED{"PLAYER_LIVES_DECREASED"};
    static constexpr MessageType TOTAL_BOT_COUNT_DECREASED{"TOTAL_BOT_COUNT_DECREASED"};
    static constexpr MessageType TOTAL_OBJECT_COUNT_DECREASED{"TOTAL_OBJECT_COUNT_DECREASED"};
    static constexpr MessageType ITEMS_RESETED{"ITEMS_RESETED"};
    static constexpr MessageType ENEMY_FLAG_DELIVERED{"ENEMY_FLAG_DELIVERED"};
};

using RoomUserList = std::vector<std::shared_ptr<RoomUserModel>>;
using RoomUserListImmutable = std::vector<std::shared_ptr<const RoomUserModel>>;
using RoomUserMap = std::map<int, std::shared_ptr<RoomUserModel>>;
using RoomUserMapImmutable = std::map<int, std::shared_ptr<const RoomUserModel>>;
using RoomItemMap = std::map<int, std::shared_ptr<RoomItemModel>>;
using RoomItemMapImmutable = std::map<int, std::shared_ptr<const RoomItemModel>>;
using RoomInteractiveObjectMap = std::map<int, std::shared_ptr<RoomInteractiveObjectModel>>;

class WorldRoomModel final : public AppObjectModel {
public:
    WorldRoomModel();
    ~WorldRoomModel() override;

    // Read-only side.
    bool populated() const { return populated_; }
    const Mod* selectedMod() const { return selectedMod_; }
    int id() const { return id_; }
    const std::optional<std::string>& name() const { return name_; }
    int userCount() const { return int(userList_.size()); }
    int maxUserCount() const { return maxUserCount_; }
    int botCount() const { return botCount_; }
    int maxBotCount() const { return maxBotCount_; }
    const GameType* gameType() const { return gameType_; }
    const RoomUserMapImmutable& playerMapImmutable() const { return playerMapImmutable_; }
    const RoomUserMapImmutable& userMapImmutable() const { return userMapImmutable_; }
    /// Joining order, which nothing reorders.
    const RoomUserListImmutable& userListImmutable() const { return userListImmutable_; }
    const RoomItemMapImmutable& itemMapImmutable() const { return itemMapImmutable_; }
    const RoomFlagModel* flagBlueModelImmutable() const { return flagBlue_.get(); }
    const RoomFlagModel* flagRedModelImmutable() const { return flagRed_.get(); }
    const RoomUserListImmutable& playerListImmutable() const { return playerListImmutable_; }
    int teamScore_1() const { return teamScore_1_; }
    int teamScore_2() const { return teamScore_2_; }
    int subRoundNumber() const { return subRoundNumber_; }
    int startSubRoundNumber() const { return startSubRoundNumber_; }
    bool lastSubRound() const { return lastSubRound_; }
    const RoomItemModel* getItemByPointIdImmutable(int pointId) const;
    const RoomFlagModel* getFlagByPointIdImmutable(int pointId) const;
    const RoomInteractiveObjectModel* getInterObjectByPointIdImmutable(int pointId) const;
    const RoomUserModel* getPlayerByIdImmutable(int id) const;
    const RoomUserModel* getUserByIdImmutable(int id) const;
    /// Null outside 0 to userCount - 1.
    const RoomUserModel* getUserByIndexImmutable(int index) const;
    /// -1 when the room has no such user.
    int getUserIndexById(int userId) const;
    bool isLastUserListIndex(int index) const { return index == userCount() - 1; }
    const RoundModel& roundModelImmutable() const { return *roundModel_; }
    const SubRoundModel& subRoundModelImmutable() const { return *subRoundModel_; }
    /// Null when the catalogue of the room's mode has no such map, and after `clear`.
    const std::shared_ptr<MapSpecVo>& mapSpec() const { return mapSpec_; }
    /// Kept after the removal (and disposal): its identity stays readable until the next removal or `clear`.
    const RoomUserModel* latestUserAdded() const { return latestUserAdded_.get(); }
    const RoomUserModel* latestUserRemoved() const { return latestUserRemoved_.get(); }
    /// 1 plus the users strictly before the player in score order (equal users share a place); 0 for no player.
    int getPlayerPlace(int id) const;
    int aliveUserCount() const;
    int getTeamUserCount(const Team& team) const;
    int getTeamAliveUserCount(const Team& team) const;
    /// A new list in score order: BLUE before RED, more frags, then fewer deaths. The comparison is no strict weak
    /// order once users without a team mix with both sides, so the list comes from a stable insertion sort.
    RoomUserListImmutable sortUserListImmutable() const;
    bool isContest() const { return isContest_; }
    int stakeSilver() const { return stakeSilver_; }
    int stakeGold() const { return stakeGold_; }
    int bankSilver() const { return bankSilver_; }
    int bankGold() const { return bankGold_; }
    /// The first living user of that team met in joining order whose id is not `exceptUserId`, or null.
    const RoomUserModel* getAliveUserModelImmutable(const Team& team, int exceptUserId) const;
    const std::shared_ptr<const MissionCompleteVo>& missionCompleteData() const { return missionCompleteData_; }
    int playerLives() const { return playerLives_; }
    int totalBots() const { return totalBots_; }
    int totalObjects() const { return totalObjects_; }
    int totalTime() const { return totalTime_; }
    /// Whole seconds since `reset`, capped at the map's total time; reading brings it up to date.
    int timePassed() const;
    /// 0 outside mission rounds, and where a total (or the boss) is missing; otherwise 0 to 1.
    double missionProgress() const;
    /// The bot entry for the next mission bot, moving the index on; null on maps without entries.
    MapBotSpecVo* getNextBotSpec() const;
    /// Another user stands on a real team other than the user's.
    bool hasEnemiesFor(const RoomUserModel& user) const;
    bool hasFlags() const { return flagBlue_ && flagRed_; }
    /// The room record, built anew on each call.
    Json json() const;

    // Writable side; operations that give the room return it for chaining.
    WorldRoomModel& setSelectedMod(const Mod* mod);
    WorldRoomModel& clear();
    WorldRoomModel& setData(const WorldRoomVo& record, int userId);
    WorldRoomModel& addPlayer(std::shared_ptr<RoomUserModel> user);
    const RoomUserMap& playerMap() { return playerMap_; }
    const RoomUserMap& userMap() { return userMap_; }
    const RoomItemMap& itemMap() { return itemMap_; }
    const std::shared_ptr<RoomFlagModel>& flagBlueModel() { return flagBlue_; }
    const std::shared_ptr<RoomFlagModel>& flagRedModel() { return flagRed_; }
    const RoomInteractiveObjectMap& interactiveObjectMap() { return interactiveObjectMap_; }
    WorldRoomModel& addUser(std::shared_ptr<RoomUserModel> user);
    WorldRoomModel& removePlayer(RoomUserModel& user);
    /// A user the room does not hold changes nothing.
    WorldRoomModel& removeUser(RoomUserModel& user);
    std::shared_ptr<RoomUserModel> getPlayerById(int id);
    std::shared_ptr<RoomUserModel> getUserById(int id);
    RoundModel& roundModel() { return *roundModel_; }
    SubRoundModel& subRoundModel() { return *subRoundModel_; }
    std::shared_ptr<RoomItemModel> getItemByPointId(int pointId);
    std::shared_ptr<RoomFlagModel> getFlagByPointId(int pointId);
    /// The flag users of that team carry: the red one for BLUE, the blue one for any other; null without flags.
    std::shared_ptr<RoomFlagModel> getFlagByTeam(const Team* team);
    std::shared_ptr<RoomInteractiveObjectModel> getInterObjectByPointId(int pointId);
    WorldRoomModel& reset();
    WorldRoomModel& resetSubRound();
    WorldRoomModel& setTeamScore_1(int value);
    WorldRoomModel& setTeamScore_2(int value);
    WorldRoomModel& setSubRoundNumber(int value);
    WorldRoomModel& setStartSubRoundNumber(int value);
    WorldRoomModel& setLastSubRound(bool lastSubRound);
    WorldRoomModel& enemyFlagDelivered();
    /// The spec of that map in the catalogue table of the room's mode (set the mode first), or null.
    WorldRoomModel& setMapId(int value);
    WorldRoomModel& setGameType(const GameType* value);
    WorldRoomModel& setName(std::optional<std::string> value);
    WorldRoomModel& setId(int value);
    WorldRoomModel& setMaxUserCount(int value);
    WorldRoomModel& setMaxBotCount(int value);
    WorldRoomModel& setBotCount(int value);
    WorldRoomModel& increaseBotCount();
    WorldRoomModel& decreaseBotCount();
    /// Records whose point the map's item list for the mode lacks are left out with a log line, and so are
    /// power-up points in an elimination room.
    WorldRoomModel& createRoomItems(const std::vector<std::shared_ptr<const RoomItemVo>>& records);
    /// Records without an object spec on the map are left out with a log line.
    WorldRoomModel&
    createRoomInteractiveObjects(const std::vector<std::shared_ptr<const RoomInteractiveObjectVo>>& records);
    WorldRoomModel& addPendingBotAI(std::string aiAlias);
    /// The oldest queued alias, or none.
    std::optional<std::string> shiftPendingBotAI();
    /// The team's respawn points in turn, starting again after the last; 0 without a team or points.
    int getNextRespawnPointId(const Team* team);
    /// 0 without points.
    int getRandomRespawnPointId(const Team* team);
    WorldRoomModel& setMissionCompleteData(std::shared_ptr<const MissionCompleteVo> result);
    WorldRoomModel& decreasePlayerLives();
    WorldRoomModel& decreaseTotalBots();
    WorldRoomModel& decreaseTotalObjects();
    WorldRoomModel& resetItems();
    WorldRoomModel& resetUsers();

    void init() override;
    /// Messages from above never reach the room's users and items.
    void dispatchMessageToChildren(Message&) override {}
    void disposeWithAllChildren() override;

private:
    const std::vector<std::shared_ptr<RespawnSpecVo>>* respawnListFor(const Team* team) const;
    void createFlags();
    void appendUser(const std::shared_ptr<RoomUserModel>& user);
    void takeOutUser(RoomUserModel& user);
    std::int64_t nowSec() const;

    Autowired<const GameItemsSpecModel> gameItemsSpecModel_{this};
    Autowired<Clock> clock_{this};
    Autowired<Random> random_{this};

    const Mod* selectedMod_ = nullptr;
    std::shared_ptr<RoundModel> roundModel_;
    std::shared_ptr<SubRoundModel> subRoundModel_;
    std::shared_ptr<RoomFlagModel> flagBlue_, flagRed_;
    int teamScore_1_ = 0, teamScore_2_ = 0;
    int subRoundNumber_ = 0, startSubRoundNumber_ = 0;
    bool lastSubRound_ = false;
    int maxUserCount_ = 0, botCount_ = 0, maxBotCount_ = 0;
    const GameType* gameType_ = nullptr;
    std::shared_ptr<RoomUserModel> latestUserAdded_, latestUserRemoved_;
    std::shared_ptr<MapSpecVo> mapSpec_;
    int id_ = 0;
    std::optional<std::string> name_;
    bool dispatch_ = true;
    bool populated_ = false;
    /// The respawn point last handed out for NOT_SPECIFIED, BLUE and RED.
    std::shared_ptr<RespawnSpecVo> respawnCursor_[3];
    bool isContest_ = false;
    int stakeSilver_ = 0, stakeGold_ = 0, bankSilver_ = 0, bankGold_ = 0;
    int playerLives_ = 0, totalBots_ = 0, totalObjects_ = 0, totalTime_ = 0;
    mutable int timePassed_ = 0;
    mutable std::int64_t lastTimePassedUpdateTime_ = 0;
    mutable int botIndex_ = 0;
    std::shared_ptr<const MissionCompleteVo> missionCompleteData_;
    RoomUserList playerList_;
    RoomUserListImmutable playerListImmutable_;
    RoomUserMap playerMap_;
    RoomUserMapImmutable playerMapImmutable_;
    RoomUserList userList_;
    RoomUserListImmutable userListImmutable_;
    RoomUserMap userMap_;
    RoomUserMapImmutable userMapImmutable_;
    RoomItemMap itemMap_;
    RoomItemMapImmutable itemMapImmutable_;
    RoomInteractiveObjectMap interactiveObjectMap_;
    std::deque<std::string> pendingBotAIList_;
};

using IWorldRoomModel = WorldRoomModel;
using IWorldRoomModelImmutable = const WorldRoomModel;

} // namespace mrv
