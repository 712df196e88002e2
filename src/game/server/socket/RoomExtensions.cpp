/*
 * Listens to the server's room and round and answers with rule messages. The base class runs the
 * time and score limits and hands round starts, round ends and deaths to virtual hooks that the
 * arena and mission rules fill in. Delays are calls created once through makeCall(), then armed
 * and stopped as the round goes on, so init() has to run before a hook may arm one. In a mission,
 * bot deaths, destroyed objects, lost lives and a survival countdown all lead to finish(), which
 * reports one outcome per round. dispose() drops the calls before the base view is disposed.
 */
#include "game/server/socket/RoomExtensions.hpp"

#include "game/enums/GameType.hpp"
#include "game/enums/ItemEnums.hpp"
#include "game/enums/RoundEnums.hpp"
#include "game/models/gameItemsSpec/map/MapSpecVo.hpp"
#include "game/models/room/user/ConditionModel.hpp"
#include "game/models/room/user/IdentityModel.hpp"
#include "game/models/room/user/RoomUserModel.hpp"
#include "game/models/room/user/StatsModel.hpp"
#include "game/models/round/RoundModel.hpp"
#include "platform/display/FrameClock.hpp"
#include "platform/runtime/Clock.hpp"

#include <vector>

namespace mrv {

namespace {
// Matches UserIDModel::PLAYER_USER_ID; bots are numbered from 2, so comparing with this id is how
// the rules below tell the player from a bot.
constexpr int kPlayerId = 1;
constexpr double kArenaRespawnDelay = 5;
} // namespace

// --- Common rules ------------------------------------------------------------------------------------------------

AbstractRoomExtension::AbstractRoomExtension() = default;
AbstractRoomExtension::~AbstractRoomExtension() = default;

void AbstractRoomExtension::init() {
    // Created ahead of the listeners, because a STATE_CHANGED message leads to roundStarted(),
    // which dereferences this call.
    timeLimitCall_ = makeCall([this] { notify(RoomExtensionMessage::TIME_LIMIT_REACHED); });
    addMessageListener(RoundModelMessage::STATE_CHANGED, this, &AbstractRoomExtension::onRoundStateChanged);
    addMessageListener(ConditionModelMessage::IS_DEAD_CHANGED, this, &AbstractRoomExtension::onIsDeadChanged);
    addMessageListener(WorldRoomModelMessage::TEAM_SCORE_CHANGED, this, &AbstractRoomExtension::checkScoreLimit);
}

void AbstractRoomExtension::dispose() {
    if (isDisposed()) return;
    timeLimitCall_.reset();
    AbstractView::dispose();
}

// The caller owns the result. arm() passes only a delay, so the add here is the one place where
// the call meets the clock; the stop right after it keeps the zero delay from firing.
std::unique_ptr<DelayedCall> AbstractRoomExtension::makeCall(std::function<void()> call) const {
    auto delayed = std::make_unique<DelayedCall>(0, std::move(call));
    frameClock->add(*delayed);
    delayed->stop();
    return delayed;
}

void AbstractRoomExtension::arm(DelayedCall& call, double seconds) { call.rearm(seconds); }

bool AbstractRoomExtension::roundIsStarted() const {
    // Round states are shared constants, so comparing addresses is enough, here and in the other
    // state, game type and mission type checks.
    return roomModel->roundModelImmutable().currentState() == &RoundState::STARTED;
}

void AbstractRoomExtension::onRoundStateChanged() {
    const RoundState* state = roomModel->roundModelImmutable().currentState();
    if (state == &RoundState::STARTED)
        roundStarted();
    else if (state == &RoundState::FINISHED)
        roundFinished();
}

// The message comes from a user's condition model, so the user is found as the parent of the
// target. A target of another kind, or one without a user above it, gives null and is ignored.
void AbstractRoomExtension::onIsDeadChanged(IMessage& message) {
    auto* condition = dynamic_cast<AbstractHierarchyObject*>(message.target());
    auto* user = condition ? dynamic_cast<const RoomUserModel*>(condition->parent()) : nullptr;
    if (user) userIsDeadChanged(*user);
}

void AbstractRoomExtension::roundStarted() {
    const int limit = roomModel->roundModelImmutable().timeLimit();
    // A limit of zero or less means an unlimited round: the call stays stopped.
    if (limit > 0) arm(*timeLimitCall_, limit);
}

// Without this stop, a round that ended early would still report its time limit later.
void AbstractRoomExtension::roundFinished() { timeLimitCall_->stop(); }

// With a single team everyone plays for himself and each user's frags count; otherwise, also when
// no game type is set, the two team scores do. With a limit of 20, team scores of 20 and 14
// notify, 19 and 14 do not. A limit of zero or less switches the check off.
void AbstractRoomExtension::checkScoreLimit() {
    const RoundModel& round = roomModel->roundModelImmutable();
    if (round.scoreLimit() <= 0 || round.currentState() == &RoundState::FINISHED) return;
    const GameType* type = roomModel->gameType();
    if (type && type->teamCount() == 1) {
        for (const auto& user : roomModel->userListImmutable())
            if (user->statsModelImmutable().frags() >= round.scoreLimit()) {
                notify(RoomExtensionMessage::SCORE_LIMIT_REACHED);
                // Leaves after the first match, so two users at the limit cause one message per
                // check.
                return;
            }
    } else if (roomModel->teamScore_1() >= round.scoreLimit() || roomModel->teamScore_2() >= round.scoreLimit()) {
        notify(RoomExtensionMessage::SCORE_LIMIT_REACHED);
    }
}

void AbstractRoomExtension::respawnUser(int userId) {
    notify(RoomExtensionMessage::RESPAWN_USER, Json{{"userId", userId}});
}

void AbstractRoomExtension::respawnUserToSpecificPoint(int userId, int pointId) {
    notify(RoomExtensionMessage::RESPAWN_USER_TO_SPECIFIC_POINT, Json{{"userId", userId}, {"pointId", pointId}});
}

// --- Arena rules -------------------------------------------------------------------------------------------------

void MultiPlayerRoomExtension::init() {
    // Base first: it creates the time limit call and the listeners for state, death and team
    // score.
    AbstractRoomExtension::init();
    addMessageListener(WorldRoomModelMessage::USER_ADDED, this, &MultiPlayerRoomExtension::onUserAdded);
    addMessageListener(WorldRoomModelMessage::USER_REMOVED, this, &MultiPlayerRoomExtension::onUserRemoved);
    addMessageListener(StatsModelMessage::FRAGS_CHANGED, this, &MultiPlayerRoomExtension::onFragsChanged);
    // The player joined before the rules existed.
    addCall(kPlayerId);
}

void MultiPlayerRoomExtension::dispose() {
    if (isDisposed()) return;
    // The calls capture this object, so they go before the base is torn down.
    respawnCalls_.clear();
    AbstractRoomExtension::dispose();
}

void MultiPlayerRoomExtension::addCall(int userId) {
    // Assigning through the map replaces the call of an id that is already present, so a user
    // never has two respawns pending.
    respawnCalls_[userId] = makeCall([this, userId] { respawnUser(userId); });
}

void MultiPlayerRoomExtension::onUserAdded() {
    if (const RoomUserModel* user = roomModel->latestUserAdded()) addCall(user->identityModelImmutable().id());
}

void MultiPlayerRoomExtension::onUserRemoved() {
    // A death message that still arrives for this id afterwards finds no call and is ignored.
    // Erasing an id that is not in the map does nothing.
    if (const RoomUserModel* user = roomModel->latestUserRemoved())
        respawnCalls_.erase(user->identityModelImmutable().id());
}

void MultiPlayerRoomExtension::onFragsChanged() {
    // Frags decide only a deathmatch; in other modes a frag does not trigger the check, which then
    // runs on team score changes.
    if (roomModel->gameType() == &GameType::DEATHMATCH) checkScoreLimit();
}

void MultiPlayerRoomExtension::roundStarted() { AbstractRoomExtension::roundStarted(); }

// Death starts the 5 s wait. A user who comes back to life earlier stops it, otherwise he would be
// respawned a second time.
void MultiPlayerRoomExtension::userIsDeadChanged(const RoomUserModel& user) {
    auto it = respawnCalls_.find(user.identityModelImmutable().id());
    if (it == respawnCalls_.end()) return;
    if (user.conditionModelImmutable().isDead())
        arm(*it->second, kArenaRespawnDelay);
    else
        it->second->stop();
}

// --- Mission rules -----------------------------------------------------------------------------------------------

void MissionRoomExtension::init() {
    AbstractRoomExtension::init();
    // Both calls exist before the mission listeners are added, since the handlers use them without
    // a null check.
    playerRespawnCall_ = makeCall([this] { respawnUser(kPlayerId); });
    surviveCall_ = makeCall([this] { complete(); });
    addMessageListener(WorldRoomModelMessage::USER_ADDED, this, &MissionRoomExtension::onUserAdded);
    addMessageListener(WorldRoomModelMessage::USER_REMOVED, this, &MissionRoomExtension::onUserRemoved);
    addMessageListener(WorldRoomModelMessage::PLAYER_LIVES_DECREASED, this,
                       &MissionRoomExtension::onPlayerLivesDecreased);
    // The mission type is looked up once here, so object counts are followed only if the map is
    // already set and asks for destruction.
    const MapSpecVo* spec = roomModel->mapSpec().get();
    if (spec && spec->missionType() == &MissionType::DESTROY)
        addMessageListener(WorldRoomModelMessage::TOTAL_OBJECT_COUNT_DECREASED, this,
                           &MissionRoomExtension::onObjectsDecreased);
}

void MissionRoomExtension::dispose() {
    if (isDisposed()) return;
    // Has to come before the resets: it takes this object off the shared timer, whose callback
    // captures it, and stops the calls while they still exist.
    cancelAll();
    playerRespawnCall_.reset();
    surviveCall_.reset();
    removalCalls_.clear();
    AbstractRoomExtension::dispose();
}

void MissionRoomExtension::stopTick() {
    // The timer is an optional dependency, and its entry is keyed by this object, the same key
    // roundStarted() adds it under.
    if (globalTimer) globalTimer->remove(this);
}

void MissionRoomExtension::cancelAll() {
    stopTick();
    if (playerRespawnCall_) playerRespawnCall_->stop();
    if (surviveCall_) surviveCall_->stop();
    for (auto& [id, call] : removalCalls_)
        call->stop();
}

void MissionRoomExtension::roundStarted() {
    AbstractRoomExtension::roundStarted();
    // Ids are collected first because a listener to the removal message may change the user list,
    // which would break a loop running over it.
    std::vector<int> botIds;
    for (const auto& user : roomModel->userListImmutable())
        if (user->identityModelImmutable().id() != kPlayerId) botIds.push_back(user->identityModelImmutable().id());
    for (int id : botIds)
        removeUserFromMap(id);
    progress_ = 0;
    stars_ = 0;
    secondsPassed_ = 0;
    // Reopens finish(), which stays shut after the previous round's outcome.
    finished_ = false;
    startTime_ = clock->sinceStartMs();
    const MapSpecVo* spec = roomModel->mapSpec().get();
    // Zero lives at the start means that lives are not counted: the survival countdown and the
    // respawn below are skipped, and onPlayerLivesDecreased() ignores later messages.
    tracksLives_ = roomModel->playerLives() != 0;
    if (!tracksLives_ || !spec) return;
    if (spec->missionType() == &MissionType::SURVIVE) {
        // Completion comes from this call, while the tick only feeds the progress value. Without
        // the timer the mission still completes on time.
        arm(*surviveCall_, spec->totalTime());
        // The seconds are counted on the app's shared one-second tick, in step with the round clock on screen.
        if (globalTimer) globalTimer->add(this, [this] { onTick(); });
    }
    respawnUser(kPlayerId);
}

void MissionRoomExtension::roundFinished() {
    AbstractRoomExtension::roundFinished();
    // Keeps pending respawns, bot removals and the survival countdown from firing after the round.
    cancelAll();
}

void MissionRoomExtension::removeUserFromMap(int userId) {
    notify(RoomExtensionMessage::REMOVE_USER, Json{{"userId", userId}});
}

void MissionRoomExtension::onUserAdded() {
    const RoomUserModel* user = roomModel->latestUserAdded();
    // The player gets no removal call; his deaths are handled through the lives counter.
    if (!user || user->identityModelImmutable().id() == kPlayerId) return;
    const int id = user->identityModelImmutable().id();
    removalCalls_[id] = makeCall([this, id] { removeUserFromMap(id); });
}

void MissionRoomExtension::onUserRemoved() {
    const RoomUserModel* user = roomModel->latestUserRemoved();
    if (!user || user->identityModelImmutable().id() == kPlayerId) return;
    removalCalls_.erase(user->identityModelImmutable().id());
}

void MissionRoomExtension::userIsDeadChanged(const RoomUserModel& user) {
    const int id = user.identityModelImmutable().id();
    if (id == kPlayerId) return;
    auto it = removalCalls_.find(id);
    if (!user.conditionModelImmutable().isDead()) {
        if (it != removalCalls_.end()) it->second->stop();
        return;
    }
    const MapSpecVo* spec = roomModel->mapSpec().get();
    // Half the bot interval, divided as a double: 5 s gives 2.5 s until the body is removed. A bot
    // revived before that stops the call above.
    if (it != removalCalls_.end() && spec) arm(*it->second, spec->botRespawnIntervalSec() / 2.0);
    const MissionType* type = spec ? spec->missionType() : nullptr;
    if (type == &MissionType::KILL_ALL || type == &MissionType::BOSS) {
        if (calculateProgress() >= 1) complete();
    }
}

void MissionRoomExtension::onObjectsDecreased() {
    if (calculateProgress() >= 1) complete();
}

void MissionRoomExtension::onTick() {
    // Counted before the calculation, so the progress includes the second just passed.
    ++secondsPassed_;
    calculateProgress();
}

void MissionRoomExtension::onPlayerLivesDecreased() {
    if (!tracksLives_ || !roundIsStarted()) return;
    // With lives left the player returns after the delay. On the last one the countdown and tick
    // stop first, then the mission ends with the progress reached so far and no stars.
    if (roomModel->playerLives() > 0) {
        arm(*playerRespawnCall_, PLAYER_RESPAWN_DELAY);
        return;
    }
    surviveCall_->stop();
    stopTick();
    finish(progress_, 0);
}

// The map gives the starting total and the room what remains, so 10 bots with 4 left make 6 / 10 =
// 0.6. Survival divides seconds instead: 45 of 60 is 0.75. Mission types without a branch of their
// own count bots.
double MissionRoomExtension::calculateProgress() {
    const MapSpecVo* spec = roomModel->mapSpec().get();
    if (!spec) return progress_;
    double done = 0, total = 0;
    if (spec->missionType() == &MissionType::SURVIVE) {
        done = secondsPassed_;
        total = spec->totalTime();
    } else if (spec->missionType() == &MissionType::DESTROY) {
        total = spec->totalObjects();
        done = total - roomModel->totalObjects();
    } else {
        total = spec->totalBots();
        done = total - roomModel->totalBots();
    }
    // A map without a total has nothing to count: no progress rather than a division by zero.
    progress_ = total > 0 ? done / total : 0;
    return progress_;
}

// Stars follow the share of lives kept. Of 3 lives, 3 left give three stars, 2 left (0.67) give
// two, and 1 left gives one, because exactly a third is not more than a third.
void MissionRoomExtension::complete() {
    const MapSpecVo* spec = roomModel->mapSpec().get();
    const int lives = roomModel->playerLives();
    const int full = spec ? spec->playerLives() : 0;
    int stars = 1;
    if (lives == full)
        stars = 3;
    else if (full > 0 && double(lives) / full > 1.0 / 3.0)
        stars = 2;
    // Stored before the message goes out, so a listener that asks stars() sees the new value.
    stars_ = stars;
    finish(1, stars);
}

void MissionRoomExtension::finish(double progress, int stars) {
    // One finish per round: a blast that takes the last life and the last bot reports only the first outcome.
    if (finished_ || !roundIsStarted()) return;
    // Set before notifying, so an outcome triggered from inside a listener is already refused.
    finished_ = true;
    notify(MissionRoomExtensionMessage::MISSION_FINISHED,
           Json{{"time", timeSec()}, {"progress", progress}, {"stars", stars}});
}

// Whole seconds since roundStarted(), cut off rather than rounded: 61,900 ms gives 61.
int MissionRoomExtension::timeSec() const { return int((clock->sinceStartMs() - startTime_) / 1000); }

} // namespace mrv
