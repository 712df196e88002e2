/*
 * Runs the cycle by which things at map points go missing and come back. A caller sets the respawn
 * time and then starts the timer, which hands a delayed call to the frame clock; when that fires,
 * the time drops to 0 and the return is announced. The base class keeps the time, the spec and the
 * delayed call, while derived classes choose the messages by overriding two dispatch hooks. `init`
 * has to come first: it overwrites point and time from the record and creates the delayed call.
 */
#include "game/models/room/item/RoomItemModels.hpp"

#include "game/enums/ItemEnums.hpp"
#include "game/enums/Team.hpp"
#include "game/models/gameItemsSpec/map/MapRecords.hpp"
#include "game/models/room/item/RoomItemRecords.hpp"
#include "game/models/room/user/RoomUserModel.hpp"
#include "platform/display/FrameClock.hpp"

#include <cmath>

namespace mrv {

// A null record is replaced by a default-built one, so `init` can read it unchecked.
AbstractItemModel::AbstractItemModel(std::shared_ptr<const AbstractItemVo> record)
    : record_(record ? std::move(record) : std::make_shared<const AbstractItemVo>()) {}

AbstractItemModel::~AbstractItemModel() = default;

void AbstractItemModel::init() {
    AppObjectModel::init();
    pointId_ = record_->pointId();
    respawnTimeLeft_ = record_->respawnTimeLeft();
    // The 0.0 delay is provisional; `startRespawnTimer` sets the real one before the call reaches
    // the clock.
    respawnDelayedCall_ = std::make_unique<DelayedCall>(0.0, [this] { complete(); });
}

Json AbstractItemModel::json() const { return Json{{"pointId", pointId_}, {"respawnTimeLeft", respawnTimeLeft_}}; }

AbstractItemModel& AbstractItemModel::setSpec(std::shared_ptr<const AbstractItemSpecVo> spec) {
    spec_ = std::move(spec);
    return *this;
}

AbstractItemModel& AbstractItemModel::setRespawnTimeLeft(int millis) {
    if (double(millis) == respawnTimeLeft_) return *this;
    respawnTimeLeft_ = millis;
    dispatchRespawnTimeChanged();
    return *this;
}

AbstractItemModel& AbstractItemModel::startRespawnTimer() {
    // Also does nothing before `init`, when there is no delayed call yet.
    if (!(respawnTimeLeft_ > 0) || !respawnDelayedCall_) return *this;
    // Milliseconds become seconds: 1500 arms 1.5. The stored time itself stays at 1500 until
    // `complete`.
    respawnDelayedCall_->rearm(respawnTimeLeft_ / 1000.0);
    frameClock_->add(*respawnDelayedCall_);
    return *this;
}

void AbstractItemModel::complete() {
    // Cleared before the message goes out, so listeners already see the thing as available.
    respawnTimeLeft_ = 0;
    dispatchRespawnDelayedCallComplete();
}

void AbstractItemModel::stopCountdown() {
    if (respawnDelayedCall_) respawnDelayedCall_->stop();
}

AbstractItemModel& AbstractItemModel::reset() {
    stopCountdown();
    // Without a spec the delay is 0, which makes the thing available at once.
    respawnTimeLeft_ = spec_ ? spec_->initialDelay() : 0;
    if (respawnTimeLeft_ > 0) startRespawnTimer();
    return *this;
}

void AbstractItemModel::dispose() {
    // The delayed call captures `this`, so it must not stay running past disposal.
    stopCountdown();
    spec_.reset();
    AppObjectModel::dispose();
}

void AbstractItemModel::disposeWithAllChildren() {
    stopCountdown();
    spec_.reset();
    AppObjectModel::disposeWithAllChildren();
}

RoomItemModel::RoomItemModel(std::shared_ptr<const RoomItemVo> record, std::shared_ptr<const ItemSpecVo> spec)
    : AbstractItemModel(record)
    , itemRecord_(record ? std::move(record) : std::make_shared<const RoomItemVo>()) {
    setItemSpec(std::move(spec));
}

void RoomItemModel::init() {
    AbstractItemModel::init();
    // Assigned directly rather than through `setItemType`, so initialising sends no type message.
    itemType_ = itemRecord_->type();
}

Json RoomItemModel::json() const {
    Json out = AbstractItemModel::json();
    out["type"] = itemType_ ? itemType_->id() : 0;
    return out;
}

RoomItemModel& RoomItemModel::setItemSpec(std::shared_ptr<const ItemSpecVo> spec) {
    // Copied first, then moved into the base: both hold the same spec, and `reset` reads the
    // base's.
    itemSpec_ = spec;
    setSpec(std::move(spec));
    return *this;
}

RoomItemModel& RoomItemModel::setItemType(const MapItemType* type) {
    itemType_ = type;
    notify(RoomItemModelMessage::ITEM_TYPE_CHANGED);
    return *this;
}

void RoomItemModel::dispatchRespawnTimeChanged() { notify(RoomItemModelMessage::RESPAWN_TIME_CHANGED); }

void RoomItemModel::dispatchRespawnDelayedCallComplete() { notify(RoomItemModelMessage::RESPAWN_TIMEOUT_COMPLETE); }

RoomFlagModel::RoomFlagModel(std::shared_ptr<const FlagItemVo> record, std::shared_ptr<const ItemSpecVo> spec,
                             const Team& team)
    : RoomItemModel(std::move(record), std::move(spec))
    , team_(&team) {}

RoomFlagModel& RoomFlagModel::setCollectedBy(std::shared_ptr<RoomUserModel> user) {
    collectedBy_ = std::move(user);
    notify(RoomFlagModelMessage::COLLECTED_BY_UPDATED);
    return *this;
}

RoomInteractiveObjectModel::RoomInteractiveObjectModel(std::shared_ptr<const RoomInteractiveObjectVo> record)
    : AbstractItemModel(std::move(record)) {}

RoomInteractiveObjectModel&
RoomInteractiveObjectModel::setInterObjectSpec(std::shared_ptr<const InteractiveObjectSpecVo> spec) {
    interObjectSpec_ = spec;
    setSpec(std::move(spec));
    return *this;
}

void RoomInteractiveObjectModel::dispatchRespawnDelayedCallComplete() {
    notify(RoomInteractiveObjectModelMessage::RESPAWN_TIMEOUT_COMPLETE, Json{{"pointId", pointId()}});
}

} // namespace mrv
