#pragma once
// The lobby's record of the latest item operation sent to the game server (rent, sell, equip, unequip): which
// kind, for which item, at which prices, and whether its answer is still awaited. It sends no messages.

#include "core/mvc/model/Model.hpp"

namespace mrv {

class BusinessOperationType;

class BusinessOperationModel final : public AbstractModel {
public:
    bool waitServerValidation() const { return waitServerValidation_; }
    /// Null while no operation is recorded.
    const BusinessOperationType* type() const { return type_; }
    int itemId() const { return itemId_; }
    /// Silver that came with the request: the price of a rent, the negated sell price of a sale.
    int silverPrice() const { return silverPrice_; }
    int goldPrice() const { return goldPrice_; }
    bool isStarted() const { return type_ != nullptr; }

    /// Raised when an operation is sent, lowered once its answer has been handled.
    BusinessOperationModel& setWaitServerValidation(bool value);
    BusinessOperationModel& setType(const BusinessOperationType* value);
    BusinessOperationModel& setItemId(int value);
    /// Forgets kind, item and prices; the waiting flag stays.
    BusinessOperationModel& clear();
    BusinessOperationModel& setSilverPrice(int value);
    BusinessOperationModel& setGoldPrice(int value);

private:
    bool waitServerValidation_ = false;
    const BusinessOperationType* type_ = nullptr;
    int itemId_ = 0;
    int silverPrice_ = 0;
    int goldPrice_ = 0;
};

using IBusinessOperationModel = BusinessOperationModel;
using IBusinessOperationModelImmutable = const BusinessOperationModel;

} // namespace mrv
