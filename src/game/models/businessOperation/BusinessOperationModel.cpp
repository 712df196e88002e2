/*
 * Records an operation field by field through chained setters, which can be called in any order
 * since none of them reads another field. Only the type decides whether an operation counts as
 * started.
 */
#include "game/models/businessOperation/BusinessOperationModel.hpp"

namespace mrv {

BusinessOperationModel& BusinessOperationModel::setWaitServerValidation(bool value) {
    waitServerValidation_ = value;
    return *this;
}

BusinessOperationModel& BusinessOperationModel::setType(const BusinessOperationType* value) {
    type_ = value;
    return *this;
}

BusinessOperationModel& BusinessOperationModel::setItemId(int value) {
    itemId_ = value;
    return *this;
}

BusinessOperationModel& BusinessOperationModel::clear() {
    silverPrice_ = 0;
    goldPrice_ = 0;
    itemId_ = 0;
    // This is what turns isStarted false; the zeros above keep the next operation from inheriting
    // an old item or price.
    type_ = nullptr;
    return *this;
}

BusinessOperationModel& BusinessOperationModel::setSilverPrice(int value) {
    silverPrice_ = value;
    return *this;
}

BusinessOperationModel& BusinessOperationModel::setGoldPrice(int value) {
    goldPrice_ = value;
    return *this;
}

} // namespace mrv
