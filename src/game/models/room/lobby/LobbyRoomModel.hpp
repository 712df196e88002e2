#pragma once
// One room as the lobby knows it: a flat copy of a short room record. It serves as an entry of the room list and
// as the one selected room that the room commands fill from the create and join answers.

#include "game/models/AppObjectModel.hpp"

#include <memory>
#include <optional>
#include <string>

namespace mrv {

class GameType;
class LobbyRoomVo;

class LobbyRoomModel final : public AppObjectModel {
public:
    LobbyRoomModel();

    // Read-only side.
    int id() const { return id_; }
    int mapId() const { return mapId_; }
    const std::optional<std::string>& name() const { return name_; }
    const GameType& gameType() const { return *gameType_; }
    int userCount() const { return userCount_; }
    int maxUserCount() const { return maxUserCount_; }
    bool isContest() const { return isContest_; }
    bool locked() const { return locked_; }
    int stakeSilver() const { return stakeSilver_; }
    int stakeGold() const { return stakeGold_; }
    int bankSilver() const { return bankSilver_; }
    int bankGold() const { return bankGold_; }
    /// The record of the last `setData`; the field setters leave it as it was.
    const std::shared_ptr<const LobbyRoomVo>& data() const { return data_; }
    /// A contest whose bank is in gold.
    bool isGoldContest() const { return isContest_ && bankGold_ > 0; }
    /// A new record of the id, map, name, user counts and game type only: no contest, lock, stakes or round.
    std::shared_ptr<const LobbyRoomVo> snapshot() const;

    // Writable side; nothing is announced.
    LobbyRoomModel& setData(std::shared_ptr<const LobbyRoomVo> data);
    LobbyRoomModel& setId(int value);
    LobbyRoomModel& setMapId(int value);
    LobbyRoomModel& setGameType(const GameType& value);

private:
    int id_ = 0, mapId_ = 0;
    std::optional<std::string> name_;
    const GameType* gameType_;
    int userCount_ = 0, maxUserCount_ = 0;
    bool isContest_ = false, locked_ = false;
    int stakeSilver_ = 0, stakeGold_ = 0, bankSilver_ = 0, bankGold_ = 0;
    std::shared_ptr<const LobbyRoomVo> data_;
};

using ILobbyRoomModel = LobbyRoomModel;
using ILobbyRoomModelImmutable = const LobbyRoomModel;

} // namespace mrv
