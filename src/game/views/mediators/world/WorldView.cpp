/*
 * Drives a round from the shared clock: a frame first announces the world update, then counts
 * towards a pass over the room's player list that sends one sync message per eligible fighter. The
 * step count and the list index carry that pass from frame to frame. Separately, changes in the
 * room arm a delayed bot request, which sits on the same clock and is taken off together with the
 * beat.
 */
#include "game/views/mediators/world/WorldView.hpp"

#include "game/models/room/WorldRoomModel.hpp"
#include "game/models/room/user/IdentityModel.hpp"
#include "game/models/room/user/RoomUserModel.hpp"
#include "game/models/world/WorldPhysicsModel.hpp"
#include "game/models/world/body/player/PlayerBodyModel.hpp"
#include "game/views/mediators/world/WorldViewMessage.hpp"
#include "platform/controls/Control.hpp"

namespace mrv {

WorldView::WorldView()
    : createBotDelayedCall_(createBotDelay, [this] { createBot(); }) {}

// The clock refers to this object and to its delayed call, so both come off before they are
// destroyed.
WorldView::~WorldView() { stop(); }

void WorldView::initView() {
    GameView::initView();
    for (const MessageType* type :
         {&WorldRoomModelMessage::POPULATED, &WorldRoomModelMessage::BOT_ADDED, &WorldRoomModelMessage::BOT_REMOVED,
          &WorldRoomModelMessage::USER_ADDED, &WorldRoomModelMessage::USER_REMOVED})
        addMessageListener(*type, this, &WorldView::onRoomChanged);
}

WorldView& WorldView::start() {
    if (FrameClock* clock = uiClock(); clock && !clock->contains(*this)) clock->add(*this);
    return *this;
}

bool WorldView::isStarted() const {
    const FrameClock* clock = uiClock();
    return clock && clock->contains(*this);
}

void WorldView::stop() {
    if (FrameClock* clock = uiClock()) {
        clock->remove(*this);
        clock->remove(createBotDelayedCall_);
    }
}

void SyncPlayerPositionVo::describeProperties(PropertyVisitor& visitor) const {
    visitor.property("userId", userId);
    visitor.property("actionId", actionId);
}

void WorldView::clear() {
    stop();
    GameView::clear();
}

void WorldView::advanceTime(double time) {
    // The negated test turns away NaN along with zero and negative time; such frames do not count
    // as steps.
    if (!(time > 0)) return;
    notify(WorldViewMessage::UPDATE_WORLD);
    ++worldStepsCount_;
    if (worldStepsCount_ < WORLD_STEPS_BEFORE_SENDING_PLAYER_SYNC_POSITION) return;
    const auto& players = worldRoomModel_->playerListImmutable();
    // With three players, frames 80, 81 and 82 take slots 0, 1 and 2; frame 83 finds the index
    // past the end and resets both counters, so the next pass starts at frame 163.
    if (syncPlayerIndex_ >= int(players.size())) {
        worldStepsCount_ = 0;
        syncPlayerIndex_ = 0;
        return;
    }
    const auto& user = players[std::size_t(syncPlayerIndex_)];
    // Advancing before the checks means that an empty slot, or a fighter that is missing, dead or
    // jumping, uses up its frame and waits for the next pass instead of holding up the others.
    ++syncPlayerIndex_;
    if (!user) return;
    const int id = user->identityModelImmutable().id();
    const auto fighter = worldPhysicsModel_->playerBodyObjectByUserId(id);
    if (!fighter || fighter->isDead() || fighter->jumpableImmutable().isJumping()) return;
    syncPayload_->userId = id;
    syncPayload_->actionId = notifyActionId;
    notify(WorldViewMessage::SYNC_PLAYER_POSITION, Value::of(syncPayload_));
}

void WorldView::onRoomChanged() {
    const WorldRoomModel& room = *worldRoomModel_;
    // Both limits must leave a place: with 1 of 2 bots but 4 of 4 users, no request is armed.
    const bool canCreateBot = room.botCount() < room.maxBotCount() && room.userCount() < room.maxUserCount();
    if (!canCreateBot) return;
    // Rearming starts the delay afresh, so changes in quick succession push the request back.
    createBotDelayedCall_.rearm(createBotDelay);
    if (FrameClock* clock = uiClock()) clock->add(createBotDelayedCall_);
}

void WorldView::createBot() { notify(WorldViewMessage::CREATE_BOT); }

} // namespace mrv
