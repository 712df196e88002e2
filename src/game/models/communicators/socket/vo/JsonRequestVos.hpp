#pragma once
// The request records of the JSON game-socket bodies and of the HTTP registration. Each record rebuilds its
// object from its current fields on every read, its keys in field order. A text field that no sender set is
// written as null. The create record is made fresh for every request, so that one request's contest stakes
// and limits never reach the next.

#include "core/factory/Injectable.hpp"
#include "platform/data/Json.hpp"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace mrv {

class ByteArrayEx;
class GameType;
class Mod;
class RentOption;
class Team;
class WeaponSkill;

using OptionalText = std::optional<std::string>;

/// The JSON text of a request object, invalid UTF-8 replaced.
std::string requestJsonText(const Json& object);
/// Writes the text behind its unsigned 16-bit byte count; RequestBodyError above 65,535 bytes, and then
/// nothing is written.
void writeJsonRequestText(ByteArrayEx& out, const Json& object);

class AbstractJSONRequestVo : public Injectable {
public:
    /// The object, rebuilt now from the fields.
    Json json() const {
        Json object = Json::object();
        writeKeys(object);
        return object;
    }

protected:
    virtual void writeKeys(Json& object) const = 0;
    static Json text(const OptionalText& value) { return value ? Json(*value) : Json(); }
};

class LoginVo final : public AbstractJSONRequestVo {
public:
    OptionalText accountId;
    OptionalText password;
    std::int32_t networkId = 0;
    OptionalText nickname;
    const Mod* mod = nullptr;
    OptionalText systemData;
    OptionalText hash;

protected:
    void writeKeys(Json& object) const override;
};

class ChooseFirstProfileVo final : public AbstractJSONRequestVo {
public:
    std::int32_t profileId = 0;
    OptionalText nickname;

protected:
    void writeKeys(Json& object) const override;
};

class RoomListVo final : public AbstractJSONRequestVo {
public:
    const Mod* mod = nullptr;
    bool isContest = true;

protected:
    void writeKeys(Json& object) const override;
};

class CreateRoomVo final : public AbstractJSONRequestVo {
public:
    std::int32_t mapId = 0;
    OptionalText name;
    const GameType* gameType = nullptr;
    std::int32_t timeLimit = 0;
    std::int32_t scoreLimit = 0;
    std::int32_t maxUserCount = 0;
    std::int32_t maxBotCount = 0;
    std::int32_t minLevel = 0;
    std::int32_t maxLevel = 0;
    bool spectate = false;
    bool isContest = false;
    /// Written only for a contest.
    std::int32_t stakeSilver = 0;
    std::int32_t stakeGold = 0;

protected:
    void writeKeys(Json& object) const override;
};

class JoinOrCreateRoomVo final : public AbstractJSONRequestVo {
public:
    std::vector<std::int32_t> mapIdList;
    std::int32_t maxBotCount = 0;

protected:
    void writeKeys(Json& object) const override;
};

/// {"roomId"}: the join actions, SPECTATE and UI_ROOM_USERS.
class RoomIdVo : public AbstractJSONRequestVo {
public:
    std::int32_t roomId = 0;

protected:
    void writeKeys(Json& object) const override;
};
class JoinRoomVo final : public RoomIdVo {};
class SpectateRoomVo final : public RoomIdVo {};
class UsersRoomVo final : public RoomIdVo {};

class SelectTeamVo final : public AbstractJSONRequestVo {
public:
    /// None is sent as NOT_SPECIFIED.
    const Team* team = nullptr;
    std::int32_t userId = 0;

protected:
    void writeKeys(Json& object) const override;
};

class ChatVo final : public AbstractJSONRequestVo {
public:
    std::int32_t userId = 0;
    OptionalText message;

protected:
    void writeKeys(Json& object) const override;
};

/// {"id"}: the equip and sell actions.
class ItemIdVo : public AbstractJSONRequestVo {
public:
    std::int32_t id = 0;

protected:
    void writeKeys(Json& object) const override;
};
class EquipVo final : public ItemIdVo {};
class SellVo final : public ItemIdVo {};

class RentVo final : public AbstractJSONRequestVo {
public:
    std::int32_t id = 0;
    const RentOption* rentOption = nullptr;
    std::int32_t rentPrice = 0;

protected:
    void writeKeys(Json& object) const override;
};

class IncreaseDecreaseSkillVo final : public AbstractJSONRequestVo {
public:
    /// The profile skill's id, 1 to 6.
    std::int32_t skill = 0;

protected:
    void writeKeys(Json& object) const override;
};

class UpgradeWeaponVo final : public AbstractJSONRequestVo {
public:
    std::int32_t weaponId = 0;
    const WeaponSkill* skillId = nullptr;

protected:
    void writeKeys(Json& object) const override;
};

class VideoRewardVo final : public AbstractJSONRequestVo {
public:
    OptionalText hash;
    /// Written only when not 0.
    std::int32_t reward = 0;

protected:
    void writeKeys(Json& object) const override;
};

class GetMissionRewardVo final : public AbstractJSONRequestVo {
public:
    OptionalText hash;
    /// The rewarded mission entries as stored: {"missionId", "rewardReceived"}.
    Json missionList = Json::array();

protected:
    void writeKeys(Json& object) const override;
};

class GoogleRegisterVo final : public AbstractJSONRequestVo {
public:
    OptionalText accountId;
    OptionalText nickname;

protected:
    void writeKeys(Json& object) const override;
};

/// The body of the HTTP registration: {"user": {"accountId", "nickname"}}.
class RegisterPlayerVo final : public AbstractJSONRequestVo {
public:
    OptionalText accountId;
    OptionalText nickname;

protected:
    void writeKeys(Json& object) const override;
};

/// The lower-case SHA-1 of the user id in decimal followed by the account id: the video rewards' and the
/// mission sync's "hash".
std::string rewardHash(std::int32_t userId, std::string_view accountId);

} // namespace mrv
