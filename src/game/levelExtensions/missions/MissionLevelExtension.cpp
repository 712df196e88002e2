/*
 * Feeds bots into a mission one at a time. A round start arms a delayed attempt; the attempt asks
 * for a bot, and the team change that follows puts it on the map and arms the next delay. The
 * count of enemies on the map and the flag for a bot in the making decide whether an attempt
 * creates one or only waits again.
 */
#include "game/levelExtensions/missions/MissionLevelExtension.hpp"

#include "game/enums/ItemEnums.hpp"
#include "game/models/gameItemsSpec/map/MapSpecVo.hpp"
#include "game/models/room/WorldRoomModel.hpp"
#include "game/models/room/user/IdentityModel.hpp"
#include "game/models/room/user/RoomUserModel.hpp"
#include "game/models/user/UserModel.hpp"
#include "platform/display/FrameClock.hpp"

namespace mrv {

MissionLevelExtension::MissionLevelExtension() = default;
MissionLevelExtension::~MissionLevelExtension() = default;

void MissionLevelExtension::init() {
    AbstractLevelExtension::init();
    mapSpec_ = worldRoomModel->mapSpec();
    missionType_ = mapSpec_ ? mapSpec_->missionType() : nullptr;
    addMessageListener(WorldRoomModelMessage::BOT_REMOVED, this, &MissionLevelExtension::botRemoved);
}

void MissionLevelExtension::botRemoved() { --enemiesOnMap_; }

void MissionLevelExtension::roundStarted() {
    // A bot asked for in the previous round may never have been given a team.
    creating_ = false;
    finished_ = false;
    wait();
}

void MissionLevelExtension::roundFinished() {
    finished_ = true;
    // Takes the pending attempt off the clock; the flag also stops one that still gets through.
    if (delayedCall_) frameClock->remove(*delayedCall_);
}

// A single delayed call is created on first use and rearmed after that, so two attempts are never
// pending side by side.
void MissionLevelExtension::wait() {
    const double interval = mapSpec_ ? mapSpec_->botRespawnIntervalSec() : 0;
    if (!delayedCall_) {
        delayedCall_ = frameClock->delayCall(interval, [this] { attempt(); });
    } else {
        delayedCall_->rearm(interval);
    }
}

// Without a mission type no bots are made. For KILL_ALL and BOSS, 6 total bots with 4 on the map
// leave 2 to create, while 4 and 4 leave none. SURVIVE goes by time alone, and other types have no
// limit here.
bool MissionLevelExtension::botLimitReached() const {
    if (!missionType_) return true;
    const WorldRoomModel& room = *worldRoomModel;
    if (missionType_ == &MissionType::KILL_ALL || missionType_ == &MissionType::BOSS)
        return room.totalBots() - enemiesOnMap_ <= 0;
    if (missionType_ == &MissionType::SURVIVE) return room.timePassed() >= room.totalTime();
    return false;
}

void MissionLevelExtension::attempt() {
    if (finished_) return;
    const int maxBots = mapSpec_ ? mapSpec_->maxBotsOnMap() : 0;
    if (!creating_ && !botLimitReached() && enemiesOnMap_ < maxBots) {
        // Set before the command runs, because the team change it leads to clears the flag and may
        // arrive while the command is still running.
        creating_ = true;
        clearMappingData();
        nextBotSpec_ = worldRoomModel->getNextBotSpec();
        // A map without bot groups makes no bots: the flag stays set and no new wait is armed.
        if (!nextBotSpec_) return;
        executeCommandByAlias("bot_create", Json{{"aiAlias", nextBotSpec_->aiAlias()}});
        return;
    }
    wait();
}

void MissionLevelExtension::userTeamSpecified(const RoomUserModel& user) {
    const int id = user.identityModelImmutable().id();
    // The local player's own team change is no bot, and before the first bot request there is no
    // spec to place anyone with.
    if (id == userModel->id() || !nextBotSpec_) return;
    clearMappingData();
    if (nextBotSpec_->respawnPointList()) {
        const std::optional<int> point = nextBotSpec_->nextRespawnPointId();
        executeCommandByAlias("respawn_specific", Json{{"userId", id}, {"pointId", point.value_or(0)}});
    } else {
        executeCommandByAlias("respawn", Json{{"userId", id}});
    }
    ++enemiesOnMap_;
    creating_ = false;
    // Nothing more is made once the round is over.
    if (!finished_) wait();
}

void MissionLevelExtension::dispose() {
    if (delayedCall_) {
        // The delayed call captures this object, so it must leave the clock before the extension
        // goes away.
        frameClock->remove(*delayedCall_);
        delayedCall_.reset();
    }
    removeMessageListener(WorldRoomModelMessage::BOT_REMOVED, this, &MissionLevelExtension::botRemoved);
    AbstractLevelExtension::dispose();
}

} // namespace mrv
