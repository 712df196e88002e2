/*
 * Holds the live ownership and discount state of one item. The ownership values start as copies of
 * the profile record, taken in init, and the setters change only these copies. Linking a catalogue
 * record copies its discount and registers with the global timer, whose ticks run the time down
 * and finally clear the discount on that record. countingOn_ is both the timer in use and the sign
 * that a registration exists, so starting and stopping go by it. A catalogue record must be linked
 * before updateBusinessData, which uses it unconditionally.
 */
#include "game/models/profile/businessDataItem/ProfileBusinessDataItemModel.hpp"

#include "devkit/timer/GlobalTimer.hpp"
#include "game/models/gameItemsSpec/ItemSpecRecords.hpp"
#include "game/models/profile/ProfileRecords.hpp"

namespace mrv {

ProfileBusinessDataItemModel::ProfileBusinessDataItemModel(std::shared_ptr<const ProfileBusinessDataItemVo> record)
    : record_(std::move(record)) {}

// The timer's callback captures this, so the registration has to end before the object does.
ProfileBusinessDataItemModel::~ProfileBusinessDataItemModel() { stopCountdown(); }

void ProfileBusinessDataItemModel::init() {
    AppObjectModel::init();
    rentDaysLeft_ = record_->rentDaysLeft();
    isRentedForever_ = record_->isRentedForever();
    isEquipped_ = record_->isEquipped();
}

Json ProfileBusinessDataItemModel::json() const {
    return Json{{"equipped", isEquipped_}, {"rentDuration", rentDaysLeft_}, {"rentForever", isRentedForever_}};
}

void ProfileBusinessDataItemModel::setBusinessDataItemSpec(std::shared_ptr<BusinessDataItemSpecVo> spec) {
    spec_ = std::move(spec);
    currentDiscountTimeLeft_ = spec_->discountTimeLeft();
    currentDiscountUnits_ = spec_->discountUnits();
    // A countdown already running is kept and simply goes on from the new time, so linking again
    // never registers twice.
    if (currentDiscountTimeLeft_ > 0 && !countingOn_) {
        countingOn_ = globalTimer_.get();
        countingOn_->add(this, [this] { onDiscountTick(); });
    } else if (!(currentDiscountTimeLeft_ > 0)) {
        // Business data without time left ends a running countdown: its next tick would end the new discount.
        stopCountdown();
    }
}

void ProfileBusinessDataItemModel::onDiscountTick() {
    currentDiscountTimeLeft_ -= GlobalTimer::INTERVAL_MS;
    // Less than one whole interval counts as over. If the interval were 1000, 2500 left would go
    // to 1500, then to 500, which is set to 0 on that same tick.
    if (currentDiscountTimeLeft_ < GlobalTimer::INTERVAL_MS) {
        currentDiscountTimeLeft_ = 0;
        spec_->resetDiscountPercent();
        stopCountdown();
    }
}

void ProfileBusinessDataItemModel::stopCountdown() {
    // Lets dispose and the destructor both call this while the registration is removed only once.
    if (!countingOn_) return;
    countingOn_->remove(this);
    countingOn_ = nullptr;
}

ProfileBusinessDataItemModel& ProfileBusinessDataItemModel::updateBusinessData(const Json& businessData) {
    spec_->update(businessData);
    // Linking the same record again copies the fresh discount values and starts or stops the
    // countdown to match.
    setBusinessDataItemSpec(spec_);
    return *this;
}

ProfileBusinessDataItemModel& ProfileBusinessDataItemModel::setEquipped(bool value) {
    isEquipped_ = value;
    return *this;
}

ProfileBusinessDataItemModel& ProfileBusinessDataItemModel::setRentDaysLeft(int value) {
    if (value == rentDaysLeft_) return *this;
    rentDaysLeft_ = value;
    notify(ProfileBusinessDataItemModelMessage::RENT_DAYS_LEFT_CHANGED);
    return *this;
}

ProfileBusinessDataItemModel& ProfileBusinessDataItemModel::setIsRentedForever(bool value) {
    if (value == isRentedForever_) return *this;
    isRentedForever_ = value;
    notify(ProfileBusinessDataItemModelMessage::IS_RENTED_FOREVER_CHANGED);
    return *this;
}

ProfileBusinessDataItemModel& ProfileBusinessDataItemModel::setDiscountUnits(int value) {
    currentDiscountUnits_ = value;
    return *this;
}

ProfileBusinessDataItemModel& ProfileBusinessDataItemModel::sell() {
    // An item that was never rented has 0 days, not -1, so selling it still counts as a change; a
    // second sale sends nothing.
    const bool changed = rentDaysLeft_ != -1 || isRentedForever_;
    rentDaysLeft_ = -1;
    isRentedForever_ = false;
    if (changed) notify(ProfileBusinessDataItemModelMessage::SOLD);
    return *this;
}

void ProfileBusinessDataItemModel::dispose() {
    stopCountdown();
    AppObjectModel::dispose();
}

void ProfileBusinessDataItemModel::disposeWithAllChildren() {
    stopCountdown();
    AppObjectModel::disposeWithAllChildren();
}

} // namespace mrv
