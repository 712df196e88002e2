/*
 * Turns the room JSON of the server into read-only records and reads a finished mission's result.
 * The full record runs the short record's constructor first and then reads its own keys from the
 * same stored JSON.
 */
#include "game/models/room/RoomRecords.hpp"

#include "core/common/EnumError.hpp"
#include "game/enums/GameType.hpp"
#include "game/models/room/item/RoomItemRecords.hpp"
#include "game/models/room/user/RoomUserModel.hpp"
#include "game/models/round/RoundModel.hpp"
#include "platform/runtime/Log.hpp"

namespace mrv {

// The pointer has no default in the class and gameType() dereferences it, so this constructor has
// to set it.
LobbyRoomVo::LobbyRoomVo()
    : gameType_(&GameType::MISSION) {}

LobbyRoomVo::LobbyRoomVo(Json json)
    : AbstractVo(std::move(json)) {
    const JsonReader r = reader();
    id_ = r.int32("id");
    mapId_ = r.int32("mapId");
    // A missing or null name stays empty as an optional, which keeps it apart from a name that is
    // an empty text.
    if (r.at("name").is_string()) name_ = r.str("name");
    userCount_ = r.int32("userCount");
    maxUserCount_ = r.int32("maxUserCount");
    botCount_ = r.int32("botCount");
    maxBotCount_ = r.int32("maxBotCount");
    gameType_ = &GameType::fromId(r.int32("gameType"));
    // The round's keys lie flat in the room object, so the whole object is handed on; the
    // sub-round has an object of its own.
    roundVo_ = std::make_shared<const RoundVo>(r.json());
    if (r.at("subRound").is_object()) subRoundVo_ = std::make_shared<const RoundVo>(r.at("subRound"));
    isContest_ = r.boolean("contest");
    locked_ = r.boolean("locked");
    stakeSilver_ = r.int32("stakeSilver");
    stakeGold_ = r.int32("stakeGold");
    bankSilver_ = r.int32("bankSilver");
    bankGold_ = r.int32("bankGold");
}

LobbyRoomVo::~LobbyRoomVo() = default;

WorldRoomVo::WorldRoomVo() = default;

WorldRoomVo::WorldRoomVo(Json json)
    : LobbyRoomVo(std::move(json)) {
    const JsonReader r = reader();
    for (const Json& user : r.child("roomUsers").isArray() ? r.at("roomUsers") : Json::array())
        userList_.push_back(std::make_shared<const RoomUserVo>(user));
    for (const Json& item : r.child("roomItems").isArray() ? r.at("roomItems") : Json::array()) {
        // The try block encloses a single item, so an unknown kind costs that item and the loop
        // goes on. Other exceptions still end the construction.
        try {
            itemList_.push_back(std::make_shared<const RoomItemVo>(item));
        } catch (const EnumError& e) {
            log("WorldRoomVo", "Room {}: item left out, {}", id(), e.what());
        }
    }
    for (const Json& object : r.child("interactiveObjects").isArray() ? r.at("interactiveObjects") : Json::array())
        interactiveObjectsList_.push_back(std::make_shared<const RoomInteractiveObjectVo>(object));
    teamScore_1_ = r.int32("teamScore1");
    teamScore_2_ = r.int32("teamScore2");
    roundStarted_ = r.boolean("started");
    subRoundStarted_ = r.boolean("subRoundStarted");
    // Scores of 2 and 1 give 3; a lone "teamScore1" of 2 gives 0.
    subRoundNumber_ = r.has("teamScore1") && r.has("teamScore2") ? teamScore_1_ + teamScore_2_ : 0;
}

WorldRoomVo::~WorldRoomVo() = default;

MissionCompleteVo& MissionCompleteVo::setData(const Json& json) {
    // Both fields are written on every call, so a key missing from the new answer gives 0 and not
    // the previous mission's value.
    const JsonReader r(json);
    stars_ = r.int32("stars");
    timeSec_ = r.int32("time");
    return *this;
}

} // namespace mrv
