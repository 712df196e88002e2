#pragma once
// A fighter's life in the round: dying (dead or alive, the killer and spawn protection), suffering (the
// last hit taken), collecting (the last item picked up) and chatting (the last chat line). The server
// decides all of it; these components hold what the rest of the client reads and announce each change.
// A fighter this client drives gets the player variants of dying (a delayed half-respawn signal and the
// level's commands for its death) and of collecting (asking for what it touches).

#include "core/common/Enum.hpp"
#include "game/models/world/body/user/component/AbstractUserControllable.hpp"
#include "platform/data/Json.hpp"

#include <cmath>
#include <cstdint>
#include <limits>
#include <memory>
#include <optional>
#include <string>

namespace mrv {

class AttackType;
class BodyPart;
class DelayedCall;
class MapItemType;

struct DyingMessage {
    static constexpr MessageType IS_DEAD_CHANGED{"IS_DEAD_CHANGED"};
    static constexpr MessageType KILLED{"KILLED"};
    static constexpr MessageType RECENTLY_RESPAWNED_STOPPED{"RECENTLY_RESPAWNED_STOPPED"};
};

struct PlayerDyingMessage {
    /// Data: "userId".
    static constexpr MessageType HALF_RESPAWN_TIME_PASSED{"HALF_RESPAWN_TIME_PASSED"};
    /// Data: "userId", and on a death with level commands set, "mapCommandList" (their JSON list).
    static constexpr MessageType IS_DEAD_CHANGED{"PLAYER_IS_DEAD_CHANGED"};
};

struct SufferingMessage {
    static constexpr MessageType DAMAGED{"DAMAGED"};
};

struct CollectingMessage {
    static constexpr MessageType COLLECT_ITEM_SUCCESS{"COLLECT_ITEM_SUCCESS"};
};

struct PlayerCollectingMessage {
    /// Data: "userId", "pointId" (the item's respawn point id).
    static constexpr MessageType REQUEST_COLLECT_ITEM{"REQUEST_COLLECT_ITEM"};
    static constexpr MessageType IS_FULL{"IS_FULL"};
    static constexpr MessageType HAS_ACTIVE_POWER_UP{"HAS_ACTIVE_POWER_UP"};
};

struct ChattingMessage {
    static constexpr MessageType CHAT{"CHAT"};
};

class Dying : public AbstractUserControllable {
public:
    /// Spawn protection after each return to life, in milliseconds of the runtime's clock.
    static constexpr std::int64_t RECENTLY_RESPAWNED_TIME = 3000;

    using AbstractUserControllable::AbstractUserControllable;

    bool isDead() const { return isDead_; }
    bool isFirstRespawn() const { return isFirstRespawn_; }
    /// The killer's body of the last death; null when none was named.
    const UserBodyModel* killedBy() const { return killedBy_.lock().get(); }
    /// Null until a kill names one.
    const BodyPart* killedIntoBodyPart() const { return killedIntoBodyPart_; }
    /// The runtime's millisecond clock at the last return to life; 0 once the protection was stopped.
    std::int64_t respawnTime() const { return respawnTime_.value_or(0); }
    bool recentlyRespawned() const;

    virtual Dying& setIsDead(bool value);
    Dying& setKilledBy(const std::shared_ptr<const UserBodyModel>& value) {
        killedBy_ = value;
        return *this;
    }
    Dying& setKilledIntoBodyPart(const BodyPart* value) {
        killedIntoBodyPart_ = value;
        return *this;
    }
    Dying& kill();
    Dying& stopRecentlyRespawned();

protected:
    void removedFromHierarchy() override;

private:
    bool isDead_ = true;
    bool isFirstRespawn_ = true;
    std::weak_ptr<const UserBodyModel> killedBy_;
    const BodyPart* killedIntoBodyPart_ = nullptr;
    // Absent while unprotected, so a runtime clock that starts at 0 does not read as a fresh respawn.
    std::optional<std::int64_t> respawnTime_;
};

class PlayerDying : public Dying {
public:
    static constexpr double HALF_RESPAWN_DELAY = 4;

    explicit PlayerDying(UserBodyModel& owner);
    ~PlayerDying() override;

    /// The level's commands for this fighter's deaths (a JSON list of map commands); null drops them.
    const Json* onDieCommandList() const { return onDie_ ? &*onDie_ : nullptr; }

    Dying& setIsDead(bool value) override;
    PlayerDying& setOnDieCommandList(std::optional<Json> value) {
        onDie_ = std::move(value);
        return *this;
    }

    void dispose() override;

protected:
    void removedFromHierarchy() override;

private:
    void halfRespawnTimePassed();
    Json userData() const;

    std::optional<Json> onDie_;
    std::unique_ptr<DelayedCall> respawnDelay_;
};

class Suffering : public AbstractUserControllable {
public:
    using AbstractUserControllable::AbstractUserControllable;

    double attackAngle() const { return attackAngle_; }
    double attackX() const { return attackX_; }
    double attackY() const { return attackY_; }
    /// Null for bullets and for plain health updates.
    const AttackType* attackType() const { return attackType_; }
    const BodyPart* bodyPart() const { return bodyPart_; }
    const UserBodyModel* sufferedBy() const { return sufferedBy_.lock().get(); }
    std::int32_t damage() const { return damage_; }
    bool isCritical() const { return isCritical_; }

    /// Stores the hit (NaN point and angle for a hit without a point) and sends DAMAGED, every time.
    Suffering& setIsDamaged(const BodyPart* bodyPart, double attackX, double attackY, const AttackType* attackType,
                            double attackAngle, const std::shared_ptr<const UserBodyModel>& causedBy,
                            std::int32_t damage, bool critical);

private:
    static constexpr double nan = std::numeric_limits<double>::quiet_NaN();
    const BodyPart* bodyPart_ = nullptr;
    double attackX_ = nan;
    double attackY_ = nan;
    const AttackType* attackType_ = nullptr;
    double attackAngle_ = nan;
    std::weak_ptr<const UserBodyModel> sufferedBy_;
    std::int32_t damage_ = 0;
    bool isCritical_ = false;
};

class Collecting : public AbstractUserControllable {
public:
    using AbstractUserControllable::AbstractUserControllable;

    const MapItemType* lastCollectedItemType() const { return lastCollectedItemType_; }
    Collecting& setItemCollected(const MapItemType* value);

private:
    const MapItemType* lastCollectedItemType_ = nullptr;
};

class PlayerCollecting : public Collecting {
public:
    using Collecting::Collecting;

    PlayerCollecting& full();
    PlayerCollecting& activePowerUp();

    /// Touching an item or flag sensor asks for it, on every beginning of such a contact.
    void beginSensor() override;
};

class Chatting : public AbstractUserControllable {
public:
    using AbstractUserControllable::AbstractUserControllable;

    const std::string& message() const { return message_; }
    Chatting& chat(std::string text);

private:
    std::string message_;
};

using IDying = Dying;
using IDyingImmutable = const Dying;
using IPlayerDying = PlayerDying;
using IPlayerDyingImmutable = const PlayerDying;
using ISuffering = Suffering;
using ISufferingImmutable = const Suffering;
using ICollecting = Collecting;
using ICollectingImmutable = const Collecting;
using IPlayerCollecting = PlayerCollecting;
using IPlayerCollectingImmutable = const PlayerCollecting;
using IChatting = Chatting;
using IChattingImmutable = const Chatting;

} // namespace mrv
