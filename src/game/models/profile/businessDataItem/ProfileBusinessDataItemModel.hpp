#pragma once
// The ownership state of one weapon, armour, artifact or skin of a profile (equipped, days of rent, owned for
// good), linked to the item's catalogue record, and the countdown that ends the item's discount. A profile holds
// one for every catalogue item, owned or not.

#include "devkit/timer/GlobalTimer.hpp"
#include "game/models/AppObjectModel.hpp"

#include <memory>

namespace mrv {

class BusinessDataItemSpecVo;
class ProfileBusinessDataItemVo;

struct ProfileBusinessDataItemModelMessage {
    static constexpr MessageType RENT_DAYS_LEFT_CHANGED{"RENT_DAYS_LEFT_CHANGED"};
    static constexpr MessageType IS_RENTED_FOREVER_CHANGED{"IS_RENTED_FOREVER_CHANGED"};
    static constexpr MessageType SOLD{"SOLD"};
};

class ProfileBusinessDataItemModel : public AppObjectModel {
public:
    explicit ProfileBusinessDataItemModel(std::shared_ptr<const ProfileBusinessDataItemVo> record);
    ~ProfileBusinessDataItemModel() override;

    // Read-only side.
    bool isEquipped() const { return isEquipped_; }
    /// 0 when not rented, -1 once sold.
    int rentDaysLeft() const { return rentDaysLeft_; }
    bool isRentedForever() const { return isRentedForever_; }
    /// Owned: for good or with rent days left.
    bool isRented() const { return isRentedForever_ || rentDaysLeft_ > 0; }
    int currentDiscountUnits() const { return currentDiscountUnits_; }
    double currentDiscountTimeLeft() const { return currentDiscountTimeLeft_; }
    /// The catalogue's own record, shared.
    const std::shared_ptr<BusinessDataItemSpecVo>& businessDataItemSpec() const { return spec_; }
    /// The ownership fields of the profile record, from the current values.
    virtual Json json() const;

    // Writable side.
    /// Reads a server answer's business data into the catalogue record and links it again.
    ProfileBusinessDataItemModel& updateBusinessData(const Json& businessData);
    ProfileBusinessDataItemModel& setEquipped(bool value);
    ProfileBusinessDataItemModel& setRentDaysLeft(int value);
    ProfileBusinessDataItemModel& setIsRentedForever(bool value);
    ProfileBusinessDataItemModel& setDiscountUnits(int value);
    /// Ends ownership (rent days -1, not forever); SOLD when that changed something. The equipped flag stays.
    virtual ProfileBusinessDataItemModel& sell();

    void init() override;
    void dispose() override;
    void disposeWithAllChildren() override;

protected:
    void setBusinessDataItemSpec(std::shared_ptr<BusinessDataItemSpecVo> spec);
    const ProfileBusinessDataItemVo& record() const { return *record_; }

private:
    void onDiscountTick();
    void stopCountdown();

    Autowired<GlobalTimer> globalTimer_{this};

    std::shared_ptr<const ProfileBusinessDataItemVo> record_;
    bool isEquipped_ = false;
    int rentDaysLeft_ = 0;
    bool isRentedForever_ = false;
    std::shared_ptr<BusinessDataItemSpecVo> spec_;
    int currentDiscountUnits_ = 0;
    double currentDiscountTimeLeft_ = 0;
    GlobalTimer* countingOn_ = nullptr;
};

using IProfileBusinessDataItemModel = ProfileBusinessDataItemModel;
using IProfileBusinessDataItemModelImmutable = const ProfileBusinessDataItemModel;

} // namespace mrv
