#pragma once
// Base of the guards that explain a refusal: before answering no they open a localised alert, whose buttons
// may run commands on the guard's own mapper. A mapping stops at its first refusal, so one request shows at
// most one such alert.

#include "game/commands/AbstractAppCommand.hpp"

#include <string>

namespace mrv {

class AlertVoBuilder;
class LocaleModel;

class AbstractAlertGuards : public AbstractAppGuards {
protected:
    /// The locale text of the key.
    std::string text(const std::string& key) const;
    /// Shows the alert; the builder gets this guard's mapper for its button commands.
    void showAlert(AlertVoBuilder& builder) const;
    /// The common warning: title "alert_common_warning_title", the text of `key`, OK "alert_common_ok".
    void showWarning(const std::string& key) const;

    Autowired<LocaleModel> localeModel{this};
    Autowired<ICommandMapper> commandMapper{this};
};

} // namespace mrv
