/*
 * Builds alerts from locale keys and opens them by running the alert command on the mapper
 * injected into the guard.
 */
#include "game/commands/guards/AbstractAlertGuards.hpp"

#include "game/commands/main/AlertCommands.hpp"
#include "game/models/alert/AlertVo.hpp"
#include "game/models/locale/LocaleModel.hpp"

namespace mrv {

std::string AbstractAlertGuards::text(const std::string& key) const { return localeModel->get(key); }

void AbstractAlertGuards::showAlert(AlertVoBuilder& builder) const {
    // Overwrites any mapper already in the builder, and must precede build() so that the finished
    // alert carries it.
    builder.commandMapper = commandMapper.get();
    commandMapper->execute<ShowAlertCommand>(ShowAlertCommand::data(builder.build()));
}

void AbstractAlertGuards::showWarning(const std::string& key) const {
    AlertVoBuilder builder;
    builder.title = text("alert_common_warning_title");
    builder.text = text(key);
    builder.okLabel = text("alert_common_ok");
    showAlert(builder);
}

} // namespace mrv
