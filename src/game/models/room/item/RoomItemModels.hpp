#pragma once
// The things that sit at numbered points of a level and can be gone for a while: pick-up items, the two team
// flags of a capture-the-flag round, and interactive objects (props that are destroyed and come back). An item is
// available while its respawn time is 0; while it is above 0 it holds the full respawn time, not a countdown.

#include "game/models/AppObjectModel.hpp"

#include <memory>

namespace mrv {

class AbstractItemSpecVo;
class AbstractItemVo;
class DelayedCall;
class FrameClock;
class InteractiveObjectSpecVo;
class ItemSpecVo;
class MapItemType;
class RoomInteractiveObjectVo;
class RoomItemVo;
class FlagItemVo;
class RoomUserModel;
class Team;

struct RoomItemModelMessage {
    static constexpr MessageType RESPAWN_TIME_CHANGED{"RESPAWN_TIME_CHANGED"};
    static constexpr MessageType RESPAWN_TIMEOUT_COMPLETE{"RESPAWN_TIMEOUT_COMPLETE"};
    static constexpr MessageType ITEM_TYPE_CHANGED{"ITEM_TYPE_CHANGED"};
};

struct RoomFlagModelMessage {
    static constexpr MessageType COLLECTED_BY_UPDATED{"COLLECTED_BY_UPDATED"};
};

struct RoomInteractiveObjectModelMessage {
    /// Carries {"pointId": the object's point}.
    static constexpr MessageType RESPAWN_TIMEOUT_COMPLETE{"RESPAWN_TIMEOUT_COMPLETE"};
    /// Declared for symmetry with items; objects never send it.
    static constexpr MessageType RESPAWN_TIME_CHANGED{"RESPAWN_TIME_CHANGED"};
};

class AbstractItemModel : public AppObjectModel {
public:
    explicit AbstractItemModel(std::shared_ptr<const AbstractItemVo> record);
    ~AbstractItemModel() override;

    // Read-only side.
    int pointId() const { return pointId_; }
    double respawnTimeLeft() const { return respawnTimeLeft_; }
    const std::shared_ptr<const AbstractItemSpecVo>& spec() const { return spec_; }
    virtual Json json() const;

    // Writable side.
    AbstractItemModel& setSpec(std::shared_ptr<const AbstractItemSpecVo> spec);
    /// Stores a different value and announces it; does not start the countdown.
    AbstractItemModel& setRespawnTimeLeft(int millis);
    /// Counts the current respawn time down from the full time (again, when it runs); nothing at 0.
    AbstractItemModel& startRespawnTimer();
    /// Drops a running countdown and starts over from the spec's initial delay, without a message.
    AbstractItemModel& reset();

    void init() override;
    void dispose() override;
    void disposeWithAllChildren() override;
    void dispatchMessageToChildren(Message&) override {}

protected:
    virtual void dispatchRespawnTimeChanged() {}
    virtual void dispatchRespawnDelayedCallComplete() {}

private:
    void complete();
    void stopCountdown();

    Autowired<FrameClock> frameClock_{this};
    std::shared_ptr<const AbstractItemVo> record_;
    int pointId_ = 0;
    double respawnTimeLeft_ = 0;
    std::shared_ptr<const AbstractItemSpecVo> spec_;
    std::unique_ptr<DelayedCall> respawnDelayedCall_;
};

class RoomItemModel : public AbstractItemModel {
public:
    RoomItemModel(std::shared_ptr<const RoomItemVo> record, std::shared_ptr<const ItemSpecVo> spec);

    const std::shared_ptr<const ItemSpecVo>& itemSpec() const { return itemSpec_; }
    /// The kind the point offers now; none for a flag.
    const MapItemType* itemType() const { return itemType_; }
    /// Adds "type" (0 when there is none).
    Json json() const override;

    RoomItemModel& setItemSpec(std::shared_ptr<const ItemSpecVo> spec);
    /// Announces every call, also with the kind it has.
    RoomItemModel& setItemType(const MapItemType* type);

    void init() override;

protected:
    void dispatchRespawnTimeChanged() override;
    void dispatchRespawnDelayedCallComplete() override;

private:
    std::shared_ptr<const RoomItemVo> itemRecord_;
    std::shared_ptr<const ItemSpecVo> itemSpec_;
    const MapItemType* itemType_ = nullptr;
};

/// A team's flag; `team` is its owner, the carrier is of the other team. Flags are not the room's children.
class RoomFlagModel final : public RoomItemModel {
public:
    RoomFlagModel(std::shared_ptr<const FlagItemVo> record, std::shared_ptr<const ItemSpecVo> spec, const Team& team);

    const RoomUserModel* collectedByImmutable() const { return collectedBy_.get(); }
    const std::shared_ptr<RoomUserModel>& collectedBy() const { return collectedBy_; }
    const Team& team() const { return *team_; }

    /// Announces every call, also with the carrier it has; none clears the carrier.
    RoomFlagModel& setCollectedBy(std::shared_ptr<RoomUserModel> user);

private:
    const Team* team_;
    std::shared_ptr<RoomUserModel> collectedBy_;
};

class RoomInteractiveObjectModel final : public AbstractItemModel {
public:
    explicit RoomInteractiveObjectModel(std::shared_ptr<const RoomInteractiveObjectVo> record);

    const std::shared_ptr<const InteractiveObjectSpecVo>& interObjectSpec() const { return interObjectSpec_; }
    RoomInteractiveObjectModel& setInterObjectSpec(std::shared_ptr<const InteractiveObjectSpecVo> spec);

protected:
    void dispatchRespawnDelayedCallComplete() override;

private:
    std::shared_ptr<const InteractiveObjectSpecVo> interObjectSpec_;
};

using IItemModel = AbstractItemModel;
using IItemModelImmutable = const AbstractItemModel;
using IRoomItemModel = RoomItemModel;
using IRoomItemModelImmutable = const RoomItemModel;
using IRoomFlagModel = RoomFlagModel;
using IRoomFlagModelImmutable = const RoomFlagModel;
using IRoomInteractiveObjectModel = RoomInteractiveObjectModel;
using IRoomInteractiveObjectModelImmutable = const RoomInteractiveObjectModel;

} // namespace mrv
