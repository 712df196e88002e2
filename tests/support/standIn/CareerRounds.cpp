/*
 * Pays the users of a room while a round runs and settles the round when it ends. Kill pay arrives
 * through message listeners and goes onto the user's condition at once; finished() then adds the
 * win and completion pay, fills in the result records and credits the account's player in the
 * lobby. That credit is measured from the silver and experience noted when the round started, so
 * the start must be seen before finished() runs. Frames wait here until takeFrames() hands them
 * over, and nextRoundDue() tells when the pause is up.
 */
#include "support/standIn/CareerRounds.hpp"

#include "game/enums/GameType.hpp"
#include "game/enums/RoundEnums.hpp"
#include "game/enums/Team.hpp"
#include "game/models/room/WorldRoomModel.hpp"
#include "game/models/room/user/ConditionModel.hpp"
#include "game/models/room/user/IdentityModel.hpp"
#include "game/models/room/user/RoomUserModel.hpp"
#include "game/models/room/user/StatsModel.hpp"
#include "game/models/round/RoundModel.hpp"
#include "game/server/socket/SocketServerContext.hpp"
#include "support/standIn/CareerLobby.hpp"

namespace mrv::standin {

namespace {
// The one user whose earnings are passed on to the lobby's account; the others are paid in the
// room alone.
constexpr int kPlayerId = 1;
} // namespace

// The listeners capture `this`, and the server and lobby are kept as plain pointers: this object
// must not move while messages can come, and both must outlive its use.
CareerRounds::CareerRounds(SocketServerContext& server, CareerLobby& lobby, int nextRoundDelayMs, Now now)
    : server_(&server)
    , lobby_(&lobby)
    , nextRoundDelayMs_(nextRoundDelayMs)
    , now_(std::move(now)) {
    // The server's own listeners hear the room's messages before its rules do, and a kill's frags are counted
    // before its answer is written: the answer carries what the kill paid.
    server.addMessageListener(StatsModelMessage::FRAGS_CHANGED, [this](IMessage& m) { onFragsChanged(m); });
    server.addMessageListener(RoundModelMessage::STATE_CHANGED, [this](IMessage&) { onRoundStateChanged(); });
    server.addMessageListener(WorldRoomModelMessage::CLEARED, [this](IMessage&) { onRoomCleared(); });
}

// `tell` notes the user for a level-up frame; finished() passes false, since its records carry the
// new level themselves.
void CareerRounds::addExp(RoomUserModel& user, int exp, bool tell) {
    ConditionModel& condition = user.conditionModel();
    const int total = condition.exp() + exp;
    int level = condition.level();
    // One payment may cross several levels: if levels 1 and 2 end at 100 and 250, a total of 260
    // takes level 1 to 3. At kMaxLevel the level stays, while the experience goes on growing.
    while (level < CareerLobby::kMaxLevel && total >= CareerLobby::nextLevelExp(level))
        ++level;
    if (level != condition.level()) {
        condition.setLevel(level, total);
        if (tell) levelledUp_.insert(user.identityModelImmutable().id());
    }
    condition.setExp(total);
}

void CareerRounds::onFragsChanged(const Message& message) {
    auto* stats = dynamic_cast<AbstractHierarchyObject*>(message.target());
    auto* owner = stats ? dynamic_cast<const RoomUserModel*>(stats->parent()) : nullptr;
    WorldRoomModel* room = server_->room();
    // The parent is only reachable as const, so the user is fetched again by id to be changed;
    // this also drops messages about somebody who is not in the room.
    const auto killer = owner && room ? room->getUserById(owner->identityModelImmutable().id()) : nullptr;
    if (!killer || room->roundModelImmutable().currentState() != &RoundState::STARTED) return;
    addExp(*killer, kExpPerKill, true);
    ConditionModel& condition = killer->conditionModel();
    condition.setSilver(condition.silver() + kSilverPerKill, true);
    // Keeps the maximum, as a later run may be shorter: runs of 5 and then 2 leave 5.
    if (killer->identityModelImmutable().id() == kPlayerId)
        bestSpree_ = std::max(bestSpree_, killer->statsModelImmutable().killingSpree());
}

void CareerRounds::onRoundStateChanged() {
    WorldRoomModel* room = server_->room();
    if (!room || room->roundModelImmutable().currentState() != &RoundState::STARTED) return;
    nextRoundAt_ = -1;
    bestSpree_ = 0;
    if (const RoomUserModel* player = room->getUserByIdImmutable(kPlayerId)) {
        startSilver_ = player->conditionModelImmutable().silver();
        startExp_ = player->conditionModelImmutable().exp();
    }
}

// A start planned for the old room, or level-ups noted in it, must not carry over into the next
// one.
void CareerRounds::onRoomCleared() {
    nextRoundAt_ = -1;
    levelledUp_.clear();
}

// Missions, and calls without a room or game type, get their data back untouched. Each other call
// pays again, so call it once per round.
Json CareerRounds::finished(Json data) {
    WorldRoomModel* room = server_->room();
    if (!room || !room->gameType() || room->gameType() == &GameType::MISSION || data.contains("mission")) return data;
    const bool teams = room->gameType()->teamCount() == 2;
    // The side with the higher score wins, or the user with the most frags (fewer deaths first among equals);
    // nobody when the sides are level or nobody scored.
    int winner = 0;
    if (teams) {
        if (room->teamScore_1() != room->teamScore_2())
            winner = (room->teamScore_1() > room->teamScore_2() ? Team::BLUE : Team::RED).id();
    } else {
        // Comparisons are strict, so on a full tie the earlier user in the list stays ahead. With
        // 7 frags each, 3 deaths beat 4.
        const RoomUserModel* best = nullptr;
        for (const auto& user : room->userListImmutable()) {
            const StatsModel& s = user->statsModelImmutable();
            if (s.frags() <= 0) continue;
            if (!best || s.frags() > best->statsModelImmutable().frags() ||
                (s.frags() == best->statsModelImmutable().frags() && s.deaths() < best->statsModelImmutable().deaths()))
                best = user.get();
        }
        if (best) winner = best->identityModelImmutable().id();
    }
    if (data["users"].is_array())
        for (Json& record : data["users"]) {
            const int id = JsonReader(record).int32("id", -1);
            const auto user = room->getUserById(id);
            if (!user) continue;
            const Team* team = user->identityModelImmutable().team();
            // `winner` is a team's id in team games and a user's id otherwise; 0 means nobody, and
            // the first test keeps a draw from matching any id.
            const bool won = winner != 0 && (teams ? team && team->id() == winner : id == winner);
            const int expForWin = won ? kExpForWin : 0, silverForWin = won ? kSilverForWin : 0;
            addExp(*user, expForWin + kExpForRoundComplete, false);
            ConditionModel& condition = user->conditionModel();
            condition.setSilver(condition.silver() + silverForWin + kSilverForRoundComplete, false);
            // Read after the pay above, so that the level and its next threshold belong to the new
            // total.
            record["exp"] = condition.exp();
            record["level"] = condition.level();
            record["silver"] = condition.silver();
            record["nextLevelExp"] = CareerLobby::nextLevelExp(condition.level());
            record["expForWin"] = expForWin;
            record["silverForWin"] = silverForWin;
            record["expForRoundComplete"] = kExpForRoundComplete;
            record["silverForRoundComplete"] = kSilverForRoundComplete;
            if (id != kPlayerId) continue;
            const StatsModel& stats = user->statsModelImmutable();
            CareerLobby::RoundResult result;
            // Differences from the round's start take in kills, win and completion together: 500
            // silver then and 620 now give 120.
            result.silver = condition.silver() - startSilver_;
            result.exp = condition.exp() - startExp_;
            result.frags = stats.frags();
            result.deaths = stats.deaths();
            result.bestSpree = bestSpree_;
            result.won = won;
            result.teams = teams;
            lobby_->creditRound(result);
        }
    data["winner"] = winner;
    frames_.push_back(gamePrepareStartFrame(nextRoundDelayMs_));
    nextRoundAt_ = now_() + nextRoundDelayMs_;
    return data;
}

// Empties both queues, so a frame is handed out once. Level-ups go first, built from the user's
// present values; users who have left are skipped.
std::vector<Frame> CareerRounds::takeFrames() {
    std::vector<Frame> frames;
    if (WorldRoomModel* room = server_->room())
        for (int id : levelledUp_)
            if (const RoomUserModel* user = room->getUserByIdImmutable(id)) {
                const ConditionModel& c = user->conditionModelImmutable();
                frames.push_back(levelUpFrame(id, c.level(), c.gold(), c.silver(), c.exp()));
            }
    levelledUp_.clear();
    for (Frame& frame : frames_)
        frames.push_back(std::move(frame));
    frames_.clear();
    return frames;
}

bool CareerRounds::nextRoundDue() {
    if (nextRoundAt_ < 0 || now_() < nextRoundAt_) return false;
    // Cleared before the room is checked, so a deadline is used up whatever the answer. Finished
    // at 1000 with a delay of 5000, it is false at 5999, can be true at 6000, and is false
    // afterwards.
    nextRoundAt_ = -1;
    WorldRoomModel* room = server_->room();
    return room && room->mapSpec() && room->roundModelImmutable().currentState() == &RoundState::FINISHED;
}

} // namespace mrv::standin
