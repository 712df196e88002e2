#pragma once
// Everything about a room user's state in the round that is not identity, looks, statistics or position: health
// and armour, the weapon in hand, death, the carried flag, experience, level and money with what the round added,
// the game-finish rewards, grenades, the multi-kill being announced and the one power-up that may be active.
// Setters store exactly what they are given: health may go below 0, callers treat 0 or less as dead.

#include "game/models/AppObjectModel.hpp"
#include "platform/display/EventDispatcher.hpp"

#include <memory>
#include <optional>

namespace mrv {

class FrameClock;
class MapItemType;
class MultiKill;
class Timer;

struct ConditionModelMessage {
    static constexpr MessageType MULTI_KILL_CHANGED{"MULTI_KILL_CHANGED"};
    static constexpr MessageType EXP_CHANGED{"EXP_CHANGED"};
    static constexpr MessageType SILVER_CHANGED{"SILVER_CHANGED"};
    static constexpr MessageType GOLD_CHANGED{"GOLD_CHANGED"};
    static constexpr MessageType LEVEL_CHANGED{"LEVEL_CHANGED"};
    static constexpr MessageType HEALTH_CHANGED{"HEALTH_CHANGED"};
    static constexpr MessageType WEAPON_CHANGED{"WEAPON_CHANGED"};
    static constexpr MessageType IS_DEAD_CHANGED{"IS_DEAD_CHANGED"};
    static constexpr MessageType HAS_FLAG_CHANGED{"HAS_FLAG_CHANGED"};
    static constexpr MessageType TOTAL_GRENADES_CHANGED{"TOTAL_GRENADES_CHANGED"};
    static constexpr MessageType GAME_FINISH_DATA_POPULATED{"GAME_FINISH_DATA_POPULATED"};
    static constexpr MessageType ACTIVE_POWER_UP_ITEM_TIME_STARTED{"ACTIVE_POWER_UP_ITEM_TIME_STARTED"};
    static constexpr MessageType ACTIVE_POWER_UP_ITEM_TIME_FINISHED{"ACTIVE_POWER_UP_ITEM_TIME_FINISHED"};
};

/// The condition part of a room-user record. The four power-up times are kept only when their key is present:
/// an unset time differs from 0, and a power-up is restored only when its time is positive and the other three
/// are present and 0.
class ConditionVo final : public AbstractVo {
public:
    struct Fields {
        int armor = 0, health = 0, maxHealth = 0, maxArmor = 0, currentWeaponId = 0;
        bool isDead = false, hasFlag = false;
        int exp = 0, silver = 0, level = 0;
    };

    ConditionVo() = default;
    explicit ConditionVo(Json json);
    explicit ConditionVo(const Fields& fields)
        : f_(fields) {}

    int armor() const { return f_.armor; }
    int health() const { return f_.health; }
    int maxHealth() const { return f_.maxHealth; }
    int maxArmor() const { return f_.maxArmor; }
    int currentWeaponId() const { return f_.currentWeaponId; }
    bool isDead() const { return f_.isDead; }
    bool hasFlag() const { return f_.hasFlag; }
    int exp() const { return f_.exp; }
    int silver() const { return f_.silver; }
    int level() const { return f_.level; }
    const std::optional<double>& extraDamageTimeLeft() const { return times_[0]; }
    const std::optional<double>& extraDefenceTimeLeft() const { return times_[1]; }
    const std::optional<double>& invisibilityTimeLeft() const { return times_[2]; }
    const std::optional<double>& extraSpeedTimeLeft() const { return times_[3]; }
    bool isExtraDamage() const { return only(0); }
    bool isExtraDefence() const { return only(1); }
    bool isInvisibility() const { return only(2); }
    bool isExtraSpeed() const { return only(3); }

private:
    bool only(int index) const;

    Fields f_;
    std::optional<double> times_[4];
};

/// The offline server fills one per new room user.
struct ConditionVoBuilder : ConditionVo::Fields {
    std::shared_ptr<const ConditionVo> build() const { return std::make_shared<const ConditionVo>(Fields(*this)); }
};

/// One user's rewards in a game-finish answer; the handler refills one instance per entry.
class GameFinishConditionVo final {
public:
    GameFinishConditionVo& setData(const Json& json);

    int exp() const { return exp_; }
    int level() const { return level_; }
    int expForWin() const { return expForWin_; }
    int nextLevelExp() const { return nextLevelExp_; }
    int silverForWin() const { return silverForWin_; }
    int expForRoundComplete() const { return expForRoundComplete_; }
    int silverForRoundComplete() const { return silverForRoundComplete_; }
    int contestSilver() const { return contestSilver_; }
    int contestGold() const { return contestGold_; }

private:
    int exp_ = 0, level_ = 0, expForWin_ = 0, nextLevelExp_ = 0, silverForWin_ = 0, expForRoundComplete_ = 0,
        silverForRoundComplete_ = 0, contestSilver_ = 0, contestGold_ = 0;
};

class ConditionModel final : public AppObjectModel {
public:
    explicit ConditionModel(std::shared_ptr<const ConditionVo> data);
    ~ConditionModel() override;

    // Read-only side.
    int health() const { return health_; }
    int maxHealth() const { return maxHealth_; }
    int exp() const { return exp_; }
    int expForWin() const { return expForWin_; }
    int expDuringRound() const { return expDuringRound_; }
    int silver() const { return silver_; }
    int gold() const { return gold_; }
    int silverForWin() const { return silverForWin_; }
    int silverDuringRound() const { return silverDuringRound_; }
    int goldDuringRound() const { return goldDuringRound_; }
    int level() const { return level_; }
    /// The level before the first level change since the last reset; 0 while it has not changed.
    int prevLevel() const { return prevLevel_; }
    int nextLevelExp() const { return nextLevelExp_; }
    int expForRoundComplete() const { return expForRoundComplete_; }
    int silverForRoundComplete() const { return silverForRoundComplete_; }
    int armor() const { return armor_; }
    int maxArmor() const { return maxArmor_; }
    int contestSilver() const { return contestSilver_; }
    int contestGold() const { return contestGold_; }
    int currentWeaponId() const { return currentWeaponId_; }
    bool isDead() const { return isDead_; }
    bool hasFlag() const { return hasFlag_; }
    int totalGrenades() const { return totalGrenades_; }
    /// Set only while MULTI_KILL_CHANGED is delivered.
    const MultiKill* multiKill() const { return multiKill_; }
    int roundStartLevel() const { return roundStartLevel_; }
    int roundStartExp() const { return roundStartExp_; }
    bool latestHitIsCritical() const { return latestHitIsCritical_; }
    const MapItemType* activeItemType() const { return activeItemType_; }
    /// Whole seconds the current (or last) power-up was started with; views count down from it themselves.
    int activeItemTimeLeft() const;
    bool hasActivePowerUpItem(const MapItemType* type = nullptr) const;
    Json json() const;

    // Writable side; every setter returns the model.
    ConditionModel& setArmor(int value);
    ConditionModel& setHealth(int value);
    /// At the current level nothing changes, the experience included.
    ConditionModel& setLevel(int level, int exp);
    ConditionModel& setExp(int value);
    ConditionModel& setSilver(int value, bool addToSilverDuringRound);
    ConditionModel& setGold(int value, bool addToGoldDuringRound);
    ConditionModel& setCurrentWeaponId(int value);
    ConditionModel& setIsDead(bool value);
    ConditionModel& setHasFlag(bool value);
    ConditionModel& setTotalGrenades(int value);
    ConditionModel& setMultiKill(const MultiKill* level);
    ConditionModel& setLatestHitIsCritical(bool value);
    ConditionModel& setGameFinishData(const GameFinishConditionVo& data);
    /// The same type again neither restarts nor extends it. A negative or not-a-number time counts as 0.
    ConditionModel& setActiveItemType(const MapItemType& type, double timeLeftMillis);
    ConditionModel& reset();

    void init() override;
    /// Both ends of life stop the power-up timer without a message.
    void dispose() override;
    void disposeWithAllChildren() override;

protected:
    void removedFromHierarchy() override;

private:
    void finishActiveItem();
    void stopTimer();

    Autowired<FrameClock> frameClock_{this};
    std::shared_ptr<const ConditionVo> data_;
    int armor_ = 0, maxArmor_ = 0, health_ = 0, maxHealth_ = 0, exp_ = 0, level_ = 0, silver_ = 0, gold_ = 0;
    int currentWeaponId_ = 0;
    bool isDead_ = false, hasFlag_ = false;
    int prevLevel_ = 0, expDuringRound_ = 0, silverDuringRound_ = 0, goldDuringRound_ = 0;
    int roundStartLevel_ = 0, roundStartExp_ = 0, nextLevelExp_ = 0, expForWin_ = 0, silverForWin_ = 0;
    int expForRoundComplete_ = 0, silverForRoundComplete_ = 0, contestSilver_ = 0, contestGold_ = 0;
    int totalGrenades_ = 0;
    const MultiKill* multiKill_ = nullptr;
    bool latestHitIsCritical_ = false;
    const MapItemType* activeItemType_ = nullptr;
    std::unique_ptr<Timer> activeItemTimer_;
    Listener timerComplete_;
};

using IConditionModel = ConditionModel;
using IConditionModelImmutable = const ConditionModel;

} // namespace mrv
