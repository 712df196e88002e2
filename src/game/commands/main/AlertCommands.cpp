/*
 * Shows alerts and connects their buttons to commands. Showing an alert maps its outcomes to the
 * model's OK, cancel and close messages on the alert's own mapper; the button commands then call
 * the model, and the hide commands undo the mappings and take the alert down.
 */
#include "game/commands/main/AlertCommands.hpp"

#include "core/mvc/command/CommandMapper.hpp"
#include "game/models/alert/AlertModel.hpp"
#include "game/models/alert/AlertVo.hpp"
#include "game/models/videoLimit/VideoLimitModel.hpp"
#include "platform/runtime/Log.hpp"

#include <stdexcept>

namespace mrv {

namespace {

/// The run's data of `ShowAlertCommand`: one named value, "vo".
struct ShowAlertData final : PropertySource {
    std::shared_ptr<const AlertVo> vo;
    void describeProperties(PropertyVisitor& visitor) const override {
        visitor.property("vo", Value::of<const AlertVo>(vo));
    }
};

// The single command is mapped before the list, and all of them receive the same parameters; null
// JSON becomes an empty value.
void mapOutcome(ICommandMapper& mapper, const MessageType& type, const AlertOutcome& outcome) {
    Value params = outcome.params.is_null() ? Value() : Value(outcome.params);
    if (outcome.command) mapper.map(type, outcome.command, params);
    for (TypeKey command : outcome.commandList)
        mapper.map(type, command, params);
}

} // namespace

Value ShowAlertCommand::data(std::shared_ptr<const AlertVo> vo) {
    auto d = std::make_shared<ShowAlertData>();
    d->vo = std::move(vo);
    return Value::of<const ShowAlertData>(d);
}

// Clears everything mapped to these three messages on that mapper, not just what this alert added.
void ShowAlertCommand::unmapOutcomes(const AlertVo& vo) {
    ICommandMapper* mapper = vo.commandMapper();
    if (!mapper) return;
    mapper->unmapAll(AlertModelMessage::ALERT_OK);
    mapper->unmapAll(AlertModelMessage::ALERT_CANCEL);
    mapper->unmapAll(AlertModelMessage::ALERT_CLOSE);
}

void ShowAlertCommand::execute() {
    AlertModel& model = *alertModel;
    // The record must already be owned by a shared_ptr, otherwise shared_from_this() throws.
    std::shared_ptr<const AlertVo> record = vo->shared_from_this();
    const bool anyCommand =
        record->ok().hasCommands() || record->cancel().hasCommands() || record->close().hasCommands();
    // Checked before any mapping changes, so a rejected alert leaves the one on display working.
    if (anyCommand && !record->commandMapper())
        throw std::invalid_argument(
            "'alertVo.commandMapper' shouldn't be null, if `okCommand` or `cancelCommand` assigned!");
    // A replaced alert's commands must not answer the next alert's buttons.
    if (const auto& held = model.alertVo()) unmapOutcomes(*held);
    if (ICommandMapper* mapper = record->commandMapper()) {
        mapOutcome(*mapper, AlertModelMessage::ALERT_OK, record->ok());
        mapOutcome(*mapper, AlertModelMessage::ALERT_CANCEL, record->cancel());
        mapOutcome(*mapper, AlertModelMessage::ALERT_CLOSE, record->close());
    }
    // Shown last, when its buttons already have their commands.
    model.show(std::move(record));
}

void AlertOkCommand::execute() { alertModel->ok(); }
void AlertCancelCommand::execute() { alertModel->cancel(); }
void AlertCloseCommand::execute() { alertModel->close(); }

void AlertHideCommand::execute() {
    AlertModel& model = *alertModel;
    const auto held = model.alertVo();
    if (!held) return;
    const auto& pressed = model.pressedAlertVo();
    // A command run by alert A's button may have shown alert B. Then pressed is A and held is B,
    // and B must stay open. With no pressed alert recorded, the held one is judged by canHide()
    // alone.
    if (pressed && pressed != held) return;
    if (!canHide(*held)) return;
    ShowAlertCommand::unmapOutcomes(*held);
    model.hide();
}

bool AlertHideOnOkCommand::canHide(const AlertVo& vo) const { return vo.closeOnOk(); }
bool AlertHideOnCancelCommand::canHide(const AlertVo& vo) const { return vo.closeOnCancel(); }

void ShowVideoAdsLimitInfoCommand::execute() {
    logcmd("ShowVideoAdsLimitInfoCommand", "Video count available: {}", videoLimitModel->videoCountAvailable());
    logcmd("ShowVideoAdsLimitInfoCommand", "Seconds until next video: {}",
           videoLimitModel->secondsUntilNextVideoAvailable());
}

} // namespace mrv
