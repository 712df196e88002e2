/*
 * Copies a short room record into plain fields that can then be changed one by one, and can write
 * part of them back out as a new record. Setters send no message, so a caller that needs views to
 * update must announce the change itself.
 */
#include "game/models/room/lobby/LobbyRoomModel.hpp"

#include "game/enums/GameType.hpp"
#include "game/models/room/RoomRecords.hpp"

namespace mrv {

// gameType() dereferences this pointer, so it needs a target before the first setData.
LobbyRoomModel::LobbyRoomModel()
    : gameType_(&GameType::MISSION) {}

std::shared_ptr<const LobbyRoomVo> LobbyRoomModel::snapshot() const {
    return std::make_shared<const LobbyRoomVo>(Json{{"id", id_},
                                                    {"mapId", mapId_},
                                                    {"name", name_ ? Json(*name_) : Json()},
                                                    {"userCount", userCount_},
                                                    {"maxUserCount", maxUserCount_},
                                                    {"gameType", gameType_->id()}});
}

LobbyRoomModel& LobbyRoomModel::setData(std::shared_ptr<const LobbyRoomVo> data) {
    // A null record resets the fields to those of a default record, so data() is not null
    // afterwards.
    if (!data) data = std::make_shared<const LobbyRoomVo>();
    id_ = data->id();
    mapId_ = data->mapId();
    name_ = data->name();
    gameType_ = &data->gameType();
    userCount_ = data->userCount();
    maxUserCount_ = data->maxUserCount();
    isContest_ = data->isContest();
    locked_ = data->locked();
    stakeSilver_ = data->stakeSilver();
    stakeGold_ = data->stakeGold();
    bankSilver_ = data->bankSilver();
    bankGold_ = data->bankGold();
    // Moved last, because the reads above go through this pointer.
    data_ = std::move(data);
    return *this;
}

LobbyRoomModel& LobbyRoomModel::setId(int value) {
    id_ = value;
    return *this;
}

LobbyRoomModel& LobbyRoomModel::setMapId(int value) {
    mapId_ = value;
    return *this;
}

LobbyRoomModel& LobbyRoomModel::setGameType(const GameType& value) {
    gameType_ = &value;
    return *this;
}

} // namespace mrv
