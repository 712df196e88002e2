/*
 * Turns request records into JSON objects and those objects into text. The base record's json()
 * starts an empty object and hands it to the record's writeKeys, which fills it. The result can
 * then go through requestJsonText, or through writeJsonRequestText when it has to be
 * length-prefixed in a byte buffer. Enum-like fields are held as pointers and go out as their ids;
 * a null one throws, except for the team.
 */
#include "game/models/communicators/socket/vo/JsonRequestVos.hpp"

#include "game/enums/GameType.hpp"
#include "game/enums/Mod.hpp"
#include "game/enums/Team.hpp"
#include "game/enums/TradeEnums.hpp"
#include "game/enums/WeaponSkill.hpp"
#include "game/models/communicators/socket/vo/SocketRequestVos.hpp"
#include "platform/data/Digest.hpp"

#include <fmt/format.h>
#include <stdexcept>

namespace mrv {

namespace {

// Null throws std::logic_error with the JSON key in its message, so a record with such a field
// unset yields no object at all.
template <typename E>
std::int32_t idOf(const E* value, const char* key) {
    if (!value) throw std::logic_error(fmt::format("The request field \"{}\" is not set", key));
    return value->id();
}

} // namespace

// The library's default handler would throw on invalid UTF-8. An indent of -1 keeps the text on
// one line.
std::string requestJsonText(const Json& object) {
    return object.dump(-1, ' ', false, nlohmann::detail::error_handler_t::replace);
}

void writeJsonRequestText(ByteArrayEx& out, const Json& object) {
    const std::string text = requestJsonText(object);
    // The limit counts encoded bytes, not characters: 40,000 two-byte letters make 80,000 bytes
    // and are refused.
    if (text.size() > 65535)
        throw RequestBodyError(fmt::format("A JSON text of {} bytes cannot be sent: at most 65535", text.size()));
    out.writeUtf(text);
}

void LoginVo::writeKeys(Json& o) const {
    o["accountId"] = text(accountId);
    o["password"] = text(password);
    o["networkId"] = networkId;
    o["nickname"] = text(nickname);
    o["mod"] = idOf(mod, "mod");
    o["systemData"] = text(systemData);
    o["hash"] = text(hash);
}

void ChooseFirstProfileVo::writeKeys(Json& o) const {
    o["profileId"] = profileId;
    o["nickname"] = text(nickname);
}

void RoomListVo::writeKeys(Json& o) const {
    o["mod"] = idOf(mod, "mod");
    o["contest"] = isContest;
}

void CreateRoomVo::writeKeys(Json& o) const {
    o["mapId"] = mapId;
    o["name"] = text(name);
    o["gameType"] = idOf(gameType, "gameType");
    o["timeLimit"] = timeLimit;
    o["scoreLimit"] = scoreLimit;
    o["maxUserCount"] = maxUserCount;
    o["maxBotCount"] = maxBotCount;
    o["minLevel"] = minLevel;
    o["maxLevel"] = maxLevel;
    o["spectate"] = spectate;
    o["contest"] = isContest;
    // Outside a contest the two stake keys are absent, not zero.
    if (isContest) {
        o["stakeSilver"] = stakeSilver;
        o["stakeGold"] = stakeGold;
    }
}

void JoinOrCreateRoomVo::writeKeys(Json& o) const {
    // Assigned before the loop so that an empty list still yields [] under its key.
    o["mapIdList"] = Json::array();
    for (std::int32_t id : mapIdList)
        o["mapIdList"].push_back(id);
    o["maxBotCount"] = maxBotCount;
}

void RoomIdVo::writeKeys(Json& o) const { o["roomId"] = roomId; }

void SelectTeamVo::writeKeys(Json& o) const {
    o["team"] = (team ? *team : Team::NOT_SPECIFIED).id();
    o["playerId"] = userId;
}

void ChatVo::writeKeys(Json& o) const {
    o["playerId"] = userId;
    o["message"] = text(message);
}

void ItemIdVo::writeKeys(Json& o) const { o["id"] = id; }

void RentVo::writeKeys(Json& o) const {
    o["id"] = id;
    o["rentOption"] = idOf(rentOption, "rentOption");
    o["rentPrice"] = rentPrice;
}

void IncreaseDecreaseSkillVo::writeKeys(Json& o) const { o["skill"] = skill; }

void UpgradeWeaponVo::writeKeys(Json& o) const {
    o["weaponId"] = weaponId;
    o["skillId"] = idOf(skillId, "skillId");
}

void VideoRewardVo::writeKeys(Json& o) const {
    o["hash"] = text(hash);
    if (reward != 0) o["reward"] = reward;
}

void GetMissionRewardVo::writeKeys(Json& o) const {
    o["hash"] = text(hash);
    // Anything but an array, null included, goes out as [].
    o["missions"] = missionList.is_array() ? missionList : Json::array();
}

void GoogleRegisterVo::writeKeys(Json& o) const {
    o["accountId"] = text(accountId);
    o["nickname"] = text(nickname);
}

void RegisterPlayerVo::writeKeys(Json& o) const {
    o["user"] = Json::object();
    o["user"]["accountId"] = text(accountId);
    o["user"]["nickname"] = text(nickname);
}

std::string rewardHash(std::int32_t userId, std::string_view accountId) {
    // User 12 with account "ab" hashes the text "12ab"; nothing separates the two parts.
    return sha1Hex(fmt::format("{}{}", userId, accountId));
}

} // namespace mrv
