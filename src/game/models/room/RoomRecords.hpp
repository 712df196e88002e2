#pragma once
// The room record, the JSON object by which a game server describes a room: the short reading of room lists, chat
// and the selected room, the full reading of the room-data answer, and the result of a finished mission.

#include "game/models/base/AppModelBases.hpp"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace mrv {

class GameType;
class RoundVo;
class RoomUserVo;
class RoomItemVo;
class RoomInteractiveObjectVo;

/// The short room record. Missing keys read as 0, false or no text.
class LobbyRoomVo : public AbstractVo {
public:
    /// Without JSON every field keeps its default (MISSION, no round record).
    LobbyRoomVo();
    /// Throws EnumError "Invalid enum id: <id>" for a "gameType" that names no game type.
    explicit LobbyRoomVo(Json json);
    ~LobbyRoomVo() override;

    int id() const { return id_; }
    int mapId() const { return mapId_; }
    const std::optional<std::string>& name() const { return name_; }
    int userCount() const { return userCount_; }
    int maxUserCount() const { return maxUserCount_; }
    int botCount() const { return botCount_; }
    int maxBotCount() const { return maxBotCount_; }
    const GameType& gameType() const { return *gameType_; }
    /// Null only for a record built without JSON.
    const std::shared_ptr<const RoundVo>& roundVo() const { return roundVo_; }
    /// Only when "subRound" holds an object.
    const std::shared_ptr<const RoundVo>& subRoundVo() const { return subRoundVo_; }
    bool isContest() const { return isContest_; }
    bool locked() const { return locked_; }
    int stakeSilver() const { return stakeSilver_; }
    int stakeGold() const { return stakeGold_; }
    int bankSilver() const { return bankSilver_; }
    int bankGold() const { return bankGold_; }

private:
    int id_ = 0, mapId_ = 0;
    std::optional<std::string> name_;
    int userCount_ = 0, maxUserCount_ = 0, botCount_ = 0, maxBotCount_ = 0;
    const GameType* gameType_;
    std::shared_ptr<const RoundVo> roundVo_, subRoundVo_;
    bool isContest_ = false, locked_ = false;
    int stakeSilver_ = 0, stakeGold_ = 0, bankSilver_ = 0, bankGold_ = 0;
};

/// The full room record: the short one plus users, map content, scores and the round flags. An element of
/// "roomItems" whose "type" names no item kind is left out with a log line, as the rest of the room is usable.
class WorldRoomVo final : public LobbyRoomVo {
public:
    WorldRoomVo();
    /// Throws EnumError for an unknown "gameType", as the short record does.
    explicit WorldRoomVo(Json json);
    ~WorldRoomVo() override;

    int teamScore_1() const { return teamScore_1_; }
    int teamScore_2() const { return teamScore_2_; }
    bool roundStarted() const { return roundStarted_; }
    bool subRoundStarted() const { return subRoundStarted_; }
    /// The number of sub-rounds already decided: "teamScore1" plus "teamScore2", 0 when either is missing.
    int subRoundNumber() const { return subRoundNumber_; }
    const std::vector<std::shared_ptr<const RoomUserVo>>& userList() const { return userList_; }
    const std::vector<std::shared_ptr<const RoomItemVo>>& itemList() const { return itemList_; }
    const std::vector<std::shared_ptr<const RoomInteractiveObjectVo>>& interactiveObjectsList() const {
        return interactiveObjectsList_;
    }

private:
    int teamScore_1_ = 0, teamScore_2_ = 0;
    bool roundStarted_ = false, subRoundStarted_ = false;
    int subRoundNumber_ = 0;
    std::vector<std::shared_ptr<const RoomUserVo>> userList_;
    std::vector<std::shared_ptr<const RoomItemVo>> itemList_;
    std::vector<std::shared_ptr<const RoomInteractiveObjectVo>> interactiveObjectsList_;
};

/// The "mission" object of a mission round's game-finish answer; one instance is refilled for every answer.
class MissionCompleteVo final {
public:
    MissionCompleteVo& setData(const Json& json);

    /// 0 when the mission failed, else 1 to 3.
    int stars() const { return stars_; }
    int timeSec() const { return timeSec_; }

private:
    int stars_ = 0, timeSec_ = 0;
};

} // namespace mrv
