/*
 * Parses a room user's condition record and runs the live model built from it. The constructor
 * only stores the record; init() copies it into the fields, creates the power-up timer and
 * restores a running power-up. After that, most setters ignore an unchanged value, store a new one
 * and then notify, so listeners already read the new state. One timer serves the single power-up
 * slot, which is emptied by time running out, death, a round reset or removal from the hierarchy.
 */
#include "game/models/room/user/ConditionModel.hpp"

#include "devkit/timer/Timer.hpp"
#include "game/enums/ItemEnums.hpp"
#include "game/enums/MultiKill.hpp"
#include "platform/data/Numbers.hpp"

#include <cmath>

namespace mrv {

ConditionVo::ConditionVo(Json json)
    : AbstractVo(std::move(json)) {
    const JsonReader r = reader();
    f_.health = r.int32("health");
    f_.maxHealth = r.int32("maxHealth");
    f_.armor = r.int32("armor");
    f_.maxArmor = r.int32("maxArmor");
    f_.currentWeaponId = r.int32("weaponId");
    f_.isDead = r.boolean("dead");
    f_.hasFlag = r.boolean("hasFlag");
    f_.exp = r.int32("exp");
    f_.silver = r.int32("silver");
    f_.level = r.int32("level");
    // The order must match the indexes used by the time getters and the is... checks: 0 damage, 1
    // defence, 2 invisibility, 3 speed.
    const char* keys[4] = {"extraDamageTimeLeft", "extraDefenceTimeLeft", "invisibilityTimeLeft", "extraSpeedTimeLeft"};
    for (int i = 0; i < 4; ++i)
        if (r.at(keys[i]).is_number()) times_[i] = r.num(keys[i]);
}

// Times of 5000, 0, 0, 0 make index 0 true. With 5000, 3000, 0, 0 no index passes, and neither
// does any if one of the other times is unset. The negated comparison also turns down NaN.
bool ConditionVo::only(int index) const {
    if (!times_[index] || !(*times_[index] > 0)) return false;
    for (int i = 0; i < 4; ++i)
        if (i != index && (!times_[i] || *times_[i] != 0)) return false;
    return true;
}

// Assigns all nine fields on each call, so a reused instance keeps nothing of the previous entry.
GameFinishConditionVo& GameFinishConditionVo::setData(const Json& json) {
    const JsonReader r(json);
    exp_ = r.int32("exp");
    level_ = r.int32("level");
    expForWin_ = r.int32("expForWin");
    nextLevelExp_ = r.int32("nextLevelExp");
    silverForWin_ = r.int32("silverForWin");
    expForRoundComplete_ = r.int32("expForRoundComplete");
    silverForRoundComplete_ = r.int32("silverForRoundComplete");
    contestSilver_ = r.int32("contestSilver");
    contestGold_ = r.int32("contestGold");
    return *this;
}

// A null record is replaced by a default one, since init() dereferences it unchecked.
ConditionModel::ConditionModel(std::shared_ptr<const ConditionVo> data)
    : data_(data ? std::move(data) : std::make_shared<const ConditionVo>()) {}

ConditionModel::~ConditionModel() = default;

void ConditionModel::init() {
    AppObjectModel::init();
    const ConditionVo& d = *data_;
    armor_ = d.armor();
    maxArmor_ = d.maxArmor();
    health_ = d.health();
    maxHealth_ = d.maxHealth();
    exp_ = d.exp();
    silver_ = d.silver();
    level_ = d.level();
    currentWeaponId_ = d.currentWeaponId();
    isDead_ = d.isDead();
    hasFlag_ = d.hasFlag();

    // Must exist before the restore below, because setActiveItemType uses the timer without a null
    // check. It runs once per start, and its completion empties the power-up slot.
    activeItemTimer_ = std::make_unique<Timer>(*frameClock_, 0.0, 1);
    timerComplete_ = activeItemTimer_->on(TimerEvent::TIMER_COMPLETE, [this](Event&) { finishActiveItem(); });

    // At most one of these checks can hold, as each needs the other three times to be 0, so the
    // order of the branches decides nothing.
    if (d.isExtraDamage())
        setActiveItemType(MapItemType::POWER_UP_DAMAGE, *d.extraDamageTimeLeft());
    else if (d.isExtraDefence())
        setActiveItemType(MapItemType::POWER_UP_DEFENCE, *d.extraDefenceTimeLeft());
    else if (d.isInvisibility())
        setActiveItemType(MapItemType::POWER_UP_INVISIBILITY, *d.invisibilityTimeLeft());
    else if (d.isExtraSpeed())
        setActiveItemType(MapItemType::POWER_UP_SPEED, *d.extraSpeedTimeLeft());
}

int ConditionModel::activeItemTimeLeft() const {
    // Reads the timer's full delay, not what remains, and drops the fraction: 7900 ms gives 7.
    // Before init() it is 0.
    return activeItemTimer_ ? toInt32(std::trunc(activeItemTimer_->delay() / 1000.0)) : 0;
}

bool ConditionModel::hasActivePowerUpItem(const MapItemType* type) const {
    // A null type asks for any power-up; otherwise kinds are compared by address.
    return activeItemType_ && (!type || type == activeItemType_);
}

// Uses the keys ConditionVo reads, but leaves out gold, the round totals and the power-up times,
// so a record made from it restores no power-up.
Json ConditionModel::json() const {
    return Json{{"armor", armor_},
                {"health", health_},
                {"maxHealth", maxHealth_},
                {"maxArmor", maxArmor_},
                {"weaponId", currentWeaponId_},
                {"dead", isDead_},
                {"hasFlag", hasFlag_},
                {"exp", exp_},
                {"silver", silver_},
                {"level", level_}};
}

// Unlike health, armour changes without a message.
ConditionModel& ConditionModel::setArmor(int value) {
    armor_ = value;
    return *this;
}

ConditionModel& ConditionModel::setHealth(int value) {
    if (value == health_) return *this;
    // The message carries the signed change: 100 to 70 sends -30.
    const int d = value - health_;
    health_ = value;
    notify(ConditionModelMessage::HEALTH_CHANGED, d);
    return *this;
}

ConditionModel& ConditionModel::setLevel(int level, int exp) {
    if (level == level_) return *this;
    // Only the first change since reset() is remembered: going 3, 4, 5 leaves 3 here.
    if (prevLevel_ == 0) prevLevel_ = level_;
    const int d = level - level_;
    level_ = level;
    // Stored directly, so neither EXP_CHANGED is sent nor expDuringRound_ raised.
    exp_ = exp;
    notify(ConditionModelMessage::LEVEL_CHANGED, d);
    return *this;
}

ConditionModel& ConditionModel::setExp(int value) {
    if (value == exp_) return *this;
    const int d = value - exp_;
    exp_ = value;
    expDuringRound_ += d;
    notify(ConditionModelMessage::EXP_CHANGED, d);
    return *this;
}

ConditionModel& ConditionModel::setSilver(int value, bool addToSilverDuringRound) {
    if (value == silver_) return *this;
    const int d = value - silver_;
    silver_ = value;
    // Without the flag the balance and message still change, but the round total does not. A drop
    // counts as negative: 100 to 80 adds -20.
    if (addToSilverDuringRound) silverDuringRound_ += d;
    notify(ConditionModelMessage::SILVER_CHANGED, d);
    return *this;
}

ConditionModel& ConditionModel::setGold(int value, bool addToGoldDuringRound) {
    if (value == gold_) return *this;
    const int d = value - gold_;
    gold_ = value;
    if (addToGoldDuringRound) goldDuringRound_ += d;
    notify(ConditionModelMessage::GOLD_CHANGED, d);
    return *this;
}

ConditionModel& ConditionModel::setCurrentWeaponId(int value) {
    if (value == currentWeaponId_) return *this;
    currentWeaponId_ = value;
    notify(ConditionModelMessage::WEAPON_CHANGED);
    return *this;
}

ConditionModel& ConditionModel::setIsDead(bool value) {
    if (value == isDead_) return *this;
    isDead_ = value;
    // Ends the power-up before the death message, so listeners to IS_DEAD_CHANGED find none
    // active.
    if (value) finishActiveItem();
    notify(ConditionModelMessage::IS_DEAD_CHANGED);
    return *this;
}

ConditionModel& ConditionModel::setHasFlag(bool value) {
    if (value == hasFlag_) return *this;
    hasFlag_ = value;
    notify(ConditionModelMessage::HAS_FLAG_CHANGED);
    return *this;
}

ConditionModel& ConditionModel::setTotalGrenades(int value) {
    if (value == totalGrenades_) return *this;
    totalGrenades_ = value;
    notify(ConditionModelMessage::TOTAL_GRENADES_CHANGED);
    return *this;
}

ConditionModel& ConditionModel::setMultiKill(const MultiKill* level) {
    // Null and anything up to SINGLE are ignored. There is no check against the previous level, so
    // the same multi-kill is announced each time.
    if (!level || level->id() <= MultiKill::SINGLE.id()) return *this;
    multiKill_ = level;
    notify(ConditionModelMessage::MULTI_KILL_CHANGED, Value::ref(*level));
    multiKill_ = nullptr;
    return *this;
}

ConditionModel& ConditionModel::setLatestHitIsCritical(bool value) {
    latestHitIsCritical_ = value;
    return *this;
}

ConditionModel& ConditionModel::setGameFinishData(const GameFinishConditionVo& data) {
    exp_ = data.exp();
    level_ = data.level();
    nextLevelExp_ = data.nextLevelExp();
    expForWin_ = data.expForWin();
    silverForWin_ = data.silverForWin();
    expForRoundComplete_ = data.expForRoundComplete();
    silverForRoundComplete_ = data.silverForRoundComplete();
    contestSilver_ = data.contestSilver();
    contestGold_ = data.contestGold();
    // Experience and level are replaced by final values, but money is added to: 100 silver with
    // rewards of 20, 30 and 50 becomes 200. Call this once per answer, since each call adds the
    // rewards again.
    silver_ += silverForWin_ + silverForRoundComplete_ + contestSilver_;
    gold_ += contestGold_;
    notify(ConditionModelMessage::GAME_FINISH_DATA_POPULATED);
    return *this;
}

ConditionModel& ConditionModel::setActiveItemType(const MapItemType& type, double timeLeftMillis) {
    // A different type takes over the slot directly, with no FINISHED message for the one it
    // replaces.
    if (&type == activeItemType_) return *this;
    activeItemType_ = &type;
    // The timer refuses a negative or NaN delay; a server that sends one gets a power-up that ends at once.
    activeItemTimer_->setDelay(std::isfinite(timeLeftMillis) && timeLeftMillis > 0 ? timeLeftMillis : 0.0);
    activeItemTimer_->restart();
    notify(ConditionModelMessage::ACTIVE_POWER_UP_ITEM_TIME_STARTED, activeItemTimeLeft());
    return *this;
}

// Notifies even when no power-up was active, so listeners must accept a FINISHED without a
// STARTED. The type is cleared first, so they already see an empty slot.
void ConditionModel::finishActiveItem() {
    activeItemType_ = nullptr;
    if (activeItemTimer_) activeItemTimer_->reset();
    notify(ConditionModelMessage::ACTIVE_POWER_UP_ITEM_TIME_FINISHED);
}

ConditionModel& ConditionModel::reset() {
    // Taken from the current values, which reset() itself leaves alone, as it does health, armour,
    // death, weapon and money.
    roundStartLevel_ = level_;
    roundStartExp_ = exp_;
    prevLevel_ = 0;
    expDuringRound_ = silverDuringRound_ = goldDuringRound_ = 0;
    expForWin_ = silverForWin_ = expForRoundComplete_ = silverForRoundComplete_ = 0;
    contestSilver_ = contestGold_ = 0;
    hasFlag_ = false;
    totalGrenades_ = 0;
    multiKill_ = nullptr;
    finishActiveItem();
    return *this;
}

void ConditionModel::removedFromHierarchy() {
    AppObjectModel::removedFromHierarchy();
    // The subscription is made only in init(), so after this the timer no longer calls back into
    // the model.
    timerComplete_.reset();
    finishActiveItem();
}

// The silent counterpart of finishActiveItem(): the callback, which captures this model, is
// dropped, and no message goes out while the model is being disposed.
void ConditionModel::stopTimer() {
    timerComplete_.reset();
    if (activeItemTimer_) activeItemTimer_->stop();
}

void ConditionModel::dispose() {
    stopTimer();
    AppObjectModel::dispose();
}

void ConditionModel::disposeWithAllChildren() {
    stopTimer();
    AppObjectModel::disposeWithAllChildren();
}

} // namespace mrv
