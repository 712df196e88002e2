#pragma once
// The app's one alert: the record on screen, if any. `show` replaces whatever is held (there is no queue);
// a button's outcome calls the record's function and announces the outcome, on which the asking context's
// mapped commands run. The model also remembers which record a button was pressed on, so that the hide step
// that follows hides that alert only, not one that the outcome's commands opened in its place.

#include "core/mvc/model/Model.hpp"

#include <memory>

namespace mrv {

class AlertVo;

struct AlertModelMessage {
    static constexpr MessageType ALERT_SHOWN{"ALERT_SHOWN"};
    static constexpr MessageType ALERT_HIDDEN{"ALERT_HIDDEN"};
    static constexpr MessageType ALERT_OK{"ALERT_OK"};
    static constexpr MessageType ALERT_CANCEL{"ALERT_CANCEL"};
    static constexpr MessageType ALERT_CLOSE{"ALERT_CLOSE"};
};

class AlertModel final : public AbstractModel {
public:
    // Read-only side.
    const std::shared_ptr<const AlertVo>& alertVo() const { return vo_; }
    bool isShown() const { return shown_; }
    /// The record of the last button pressed while it was held; null after a hide.
    const std::shared_ptr<const AlertVo>& pressedAlertVo() const { return pressed_; }

    // Writable side.
    AlertModel& show(std::shared_ptr<const AlertVo> vo);
    AlertModel& hide();
    AlertModel& ok();
    AlertModel& cancel();
    AlertModel& close();

    void dispose() override;

private:
    std::shared_ptr<const AlertVo> vo_;
    std::shared_ptr<const AlertVo> pressed_;
    bool shown_ = false;
};

using IAlertModel = AlertModel;
using IAlertModelImmutable = const AlertModel;

} // namespace mrv
