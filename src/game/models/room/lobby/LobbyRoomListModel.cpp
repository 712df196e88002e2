/*
 * Turns a room-list answer into records and then into one model per record. A bad game type is
 * caught inside the loop, so it costs one entry and not the answer.
 */
#include "game/models/room/lobby/LobbyRoomListModel.hpp"

#include "core/common/EnumError.hpp"
#include "game/models/room/RoomRecords.hpp"
#include "game/models/room/lobby/LobbyRoomModel.hpp"
#include "platform/runtime/Log.hpp"

namespace mrv {

LobbyRoomListVo::LobbyRoomListVo(Json json)
    : AbstractVo(std::move(json)) {
    const JsonReader r = reader();
    if (!r.at("rooms").is_array()) return;
    for (const Json& room : r.at("rooms")) {
        try {
            list_.push_back(std::make_shared<const LobbyRoomVo>(room));
        } catch (const EnumError& e) {
            log("LobbyRoomListVo", "Room {} left out of the list: {}", JsonReader(room).int32("id"), e.what());
        }
    }
}

LobbyRoomListVo::~LobbyRoomListVo() = default;

LobbyRoomListModel::~LobbyRoomListModel() = default;

LobbyRoomListModel& LobbyRoomListModel::setData(const LobbyRoomListVo& data) {
    // The old models leave the hierarchy before the vectors drop their pointers to them.
    removeAllModels(true);
    list_.clear();
    listImmutable_.clear();
    for (const auto& record : data.list()) {
        auto room = createModel<LobbyRoomModel>();
        room->setData(record);
        list_.push_back(room);
        // Both vectors share the same model, so an index means the same room in either.
        listImmutable_.push_back(room);
        addModel(room);
    }
    notify(LobbyRoomListModelMessage::POPULATED);
    return *this;
}

} // namespace mrv
