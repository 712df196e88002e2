/*
 * Finds rows of the action table, by wire id for frames coming in and by game type for room
 * requests going out. `all` fixes the row order, and `fromId` builds its index from that order on
 * first use. The game type look-ups compare addresses, so they work only with the `GameType`
 * constants themselves. An unknown id or a join-or-create type without a row falls back to a
 * default row, while the plain join and create look-ups throw.
 */
#include "game/models/communicators/socket/SocketAction.hpp"

#include "game/enums/GameType.hpp"
#include "platform/runtime/Log.hpp"

#include <stdexcept>
#include <unordered_map>

namespace mrv {

// A row left out of this list still compiles, but `fromId` cannot find it. Order matters for a
// shared id: JOIN_OR_CREATE_ELM must stay ahead of CREATE_USER_ACHIEVEMENTS.
const std::vector<const SocketAction*>& SocketAction::all() {
    // clang-format off
    static const std::vector<const SocketAction*> rows{&LOGIN, &PERSONAL_DATA, &ROOM_LIST, &UI_ROOM_USERS, &JOIN_DM, &CREATE_DM, &ROOM_DATA, &QUIT, &OTHER_USER_JOINED, &OTHER_USER_LEFT, &RESPAWN, &NOTIFY, &STAY, &JUMP, &RUN_LEFT, &RUN_RIGHT, &CROUCH, &CROUCH_LEFT, &CROUCH_RIGHT, &BULLET_SHOT, &BULLET_SHOT_MISS, &ATTACK_START, &ATTACK_FINISH, &MAP_ITEM_PICKED, &CHANGE_WEAPON, &GAME_ITEMS, &RELOAD, &JOIN_OR_CREATE_CTF, &CHAT, &GAME_START, &GAME_FINISH, &GAME_CONTINUE, &EQUIP_SKIN, &SESSION_CLOSE_ALERT, &PING, &GAME_PREPARE_START, &LEVEL_UP, &GOT_MONEY, &MELEE_ATTACK_START, &MELEE_ATTACK_FINISH, &CHAT_HISTORY, &UNARMED_ATTACK_START, &UNARMED_ATTACK_FINISH, &JOIN_TDM, &CREATE_TDM, &UPGRADE_WEAPON, &SELECT_TEAM, &RENT_WEAPON, &EQUIP_WEAPON, &EQUIP_ARMOR, &GET_MISSION_REWARD, &HEALTH_UPDATE, &JOIN_OR_CREATE_RANDOM, &GOOGLE_REGISTER, &SELECT_PROFILE, &CHOOSE_FIRST_PROFILE, &SPECTATE, &ACHIEVEMENTS_UPDATE, &GAME_ITEMS_UPDATE, &RENT_ARMOR, &DAILY_BONUS, &ENEMY_FLAG_LOST, &ENEMY_FLAG_DELIVERED, &ENEMY_FLAG_PICKED, &REPAIR_ARMOR, &JOIN_CTF, &CREATE_CTF, &SHARE_REWARD, &CREATE_CONTEST_DM, &CREATE_CONTEST_TDM, &CREATE_CONTEST_CTF, &JOIN_CONTEST_DM, &JOIN_CONTEST_TDM, &JOIN_CONTEST_CTF, &SELL_WEAPON, &SELL_ARMOR, &JOIN_ELM, &CREATE_ELM, &JOIN_CONTEST_ELM, &CREATE_CONTEST_ELM, &SUB_ROUND_START, &SUB_ROUND_FINISH, &CLIMB, &CLIMB_UP, &CLIMB_DOWN, &JOIN_OR_CREATE_DM, &INCREASE_SKILL, &DECREASE_SKILL, &JOIN_OR_CREATE_TDM, &RENT_SKIN, &CREATE_BOT, &BOT_JOINED, &BOT_LEFT, &CREATE_MISSION, &REMOVE_INTERACTIVE_OBJECT, &EXPLODE_INTERACTIVE_OBJECT, &RESPAWN_ON_SPECIFIC_POINT, &INGAME_WEAPON_UNEQUIP, &ENABLE_OR_DISABLE_INTERACTIVE_OBJECT, &VIDEO_REWARD, &JOIN_OR_CREATE_ELM, &CREATE_USER_ACHIEVEMENTS, &UNLOCK_ACHIEVEMENT, &ACHIEVEMENT_GET_REWARD, &GAME_FINISHED_VIDEO_REWARD, &PREPARE_FOR_MAINTENANCE, &RENT_ARTIFACT, &SELL_ARTIFACT, &MAINTENANCE_CANCELLED, &UNKNOWN, &UPDATE_INTERACTIVE_OBJECT_PHYSICS};
    // clang-format on
    return rows;
}

const SocketAction& SocketAction::fromId(std::int32_t id) {
    // Built once, on the first call, and only read afterwards.
    static const std::unordered_map<std::int32_t, const SocketAction*> byId = [] {
        std::unordered_map<std::int32_t, const SocketAction*> map;
        // The first row of an id wins: 126 answers the join-or-create request, not the achievements push.
        for (const SocketAction* row : all())
            map.emplace(row->id(), row);
        return map;
    }();
    // Id 5 gives JOIN_DM. Id 35 has no row, so it is logged and gives UNKNOWN, whose own `id()` is
    // 200: the number received survives only in the log. Id 200 itself is found as an ordinary
    // row, without a log line.
    if (auto it = byId.find(id); it != byId.end()) return *it->second;
    logd("SocketAction", "Unknown socket action id: {}", id);
    return UNKNOWN;
}

// A null type equals none of the constants and so reaches the random row, as MISSION does.
const SocketAction& SocketAction::getJoinOrCreateAction(const GameType* type) {
    if (type == &GameType::DEATHMATCH) return JOIN_OR_CREATE_DM;
    if (type == &GameType::TEAM_DEATHMATCH) return JOIN_OR_CREATE_TDM;
    if (type == &GameType::ELIMINATION) return JOIN_OR_CREATE_ELM;
    if (type == &GameType::CAPTURE_THE_FLAG) return JOIN_OR_CREATE_CTF;
    return JOIN_OR_CREATE_RANDOM;
}

namespace {

// `[[noreturn]]` lets the look-ups below end in this call without a return value. The null test
// matters because they pass on a missing type too.
[[noreturn]] void invalidGameType(const GameType* type) {
    throw std::invalid_argument("Invalid game type: " + (type ? type->toString() : std::string("null")));
}

} // namespace

// ELIMINATION gives JOIN_ELM (91), or JOIN_CONTEST_ELM (93) with the contest flag set.
const SocketAction& SocketAction::getJoinAction(const GameType* type, bool isContest) {
    if (type == &GameType::DEATHMATCH) return isContest ? JOIN_CONTEST_DM : JOIN_DM;
    if (type == &GameType::TEAM_DEATHMATCH) return isContest ? JOIN_CONTEST_TDM : JOIN_TDM;
    if (type == &GameType::ELIMINATION) return isContest ? JOIN_CONTEST_ELM : JOIN_ELM;
    if (type == &GameType::CAPTURE_THE_FLAG) return isContest ? JOIN_CONTEST_CTF : JOIN_CTF;
    invalidGameType(type);
}

const SocketAction& SocketAction::getCreateAction(const GameType* type, bool isContest) {
    if (type == &GameType::DEATHMATCH) return isContest ? CREATE_CONTEST_DM : CREATE_DM;
    if (type == &GameType::TEAM_DEATHMATCH) return isContest ? CREATE_CONTEST_TDM : CREATE_TDM;
    if (type == &GameType::ELIMINATION) return isContest ? CREATE_CONTEST_ELM : CREATE_ELM;
    if (type == &GameType::CAPTURE_THE_FLAG) return isContest ? CREATE_CONTEST_CTF : CREATE_CTF;
    // Only this look-up has a MISSION case; the flag is not consulted, as there is no contest row
    // to choose.
    if (type == &GameType::MISSION) return CREATE_MISSION;
    invalidGameType(type);
}

} // namespace mrv
