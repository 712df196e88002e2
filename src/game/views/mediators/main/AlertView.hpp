#pragma once
// The alert's mediator in the main layer, so that alerts show over the lobby and over a running round. It
// shows the alert model's record in its one alert popup (a new alert replaces the one on screen), hides the
// popup when the model hides the alert, and reports the popup's OK, Cancel and close as view messages, on
// which the main table runs the model's outcomes.

#include "game/views/MainView.hpp"
#include "game/views/mediators/main/AlertViewMessage.hpp"

#include <memory>

namespace mrv {

class AlertModel;
class AlertUI;

/// Sent when the alert view's container is shown or hidden.
struct PopupViewMessage {
    static constexpr MessageType SHOWN{"SHOWN"};
    static constexpr MessageType HIDDEN{"HIDDEN"};
};

class AlertView final : public MainView {
public:
    void show() override;
    void hide() override;
    void dispose() override;

protected:
    TypeKey uiContainerImplementation() const override;
    void initView() override;

private:
    void alertShown();
    void alertHidden();
    void okClicked();
    void cancelClicked();
    void closeClicked();

    Autowired<const AlertModel> alertModel{this};
    std::shared_ptr<AlertUI> ui_;
};

using IAlertView = AlertView;

} // namespace mrv
