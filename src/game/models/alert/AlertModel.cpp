/*
 * Takes the held alert record through showing, a button outcome and hiding. An outcome marks the
 * record as pressed, calls its function if there is one and then announces itself; clearing the
 * held record is left to a separate hide.
 */
#include "game/models/alert/AlertModel.hpp"

#include "game/models/alert/AlertVo.hpp"

namespace mrv {

AlertModel& AlertModel::show(std::shared_ptr<const AlertVo> vo) {
    shown_ = true;
    vo_ = std::move(vo);
    notify(AlertModelMessage::ALERT_SHOWN);
    return *this;
}

AlertModel& AlertModel::hide() {
    // With no record held nothing is announced, so a second hide in a row is silent.
    if (!vo_) return *this;
    shown_ = false;
    vo_.reset();
    pressed_.reset();
    notify(AlertModelMessage::ALERT_HIDDEN);
    return *this;
}

AlertModel& AlertModel::ok() {
    if (!vo_) return *this;
    // Held locally: the function or the outcome's commands may show another alert in its place.
    auto vo = vo_;
    // Set before the function runs, so a function that hides the alert clears this mark too, while
    // one that shows another alert leaves the mark on the old record.
    pressed_ = vo;
    if (vo->ok().func) vo->ok().func();
    notify(AlertModelMessage::ALERT_OK);
    return *this;
}

AlertModel& AlertModel::cancel() {
    if (!vo_) return *this;
    auto vo = vo_;
    pressed_ = vo;
    if (vo->cancel().func) vo->cancel().func();
    notify(AlertModelMessage::ALERT_CANCEL);
    return *this;
}

AlertModel& AlertModel::close() {
    if (!vo_) return *this;
    auto vo = vo_;
    pressed_ = vo;
    if (vo->close().func) vo->close().func();
    notify(AlertModelMessage::ALERT_CLOSE);
    return *this;
}

void AlertModel::dispose() {
    // Drops both records without announcing a hide.
    vo_.reset();
    pressed_.reset();
    shown_ = false;
    AbstractModel::dispose();
}

} // namespace mrv
