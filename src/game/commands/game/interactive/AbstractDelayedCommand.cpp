#include "game/commands/game/interactive/AbstractDelayedCommand.hpp"

#include "platform/display/FrameClock.hpp"
#include "platform/runtime/Log.hpp"

#include <stdexcept>

namespace mrv {

AbstractDelayedCommand::~AbstractDelayedCommand() { stopDelayedCalls(); }

std::shared_ptr<const MapCommandVoList> AbstractDelayedCommand::getCommandList() { throw std::logic_error("override"); }

void AbstractDelayedCommand::execute() {
    // Held for the whole run: running a record re-injects this runner, and a record may replace the list or
    // remove what owns it.
    const std::shared_ptr<const MapCommandVoList> records = getCommandList();
    if (!records) return;
    const std::int32_t defaultUser = *userId;
    mapper_ = commandMapper.get();
    FrameClock* clock = frameClock.get();
    for (const auto& record : *records) {
        if (!record) continue;
        Json params = record->params();
        if (!params.contains("userId")) params["userId"] = defaultUser;
        const std::optional<double> delay = record->delaySec();
        if (delay && *delay > 0) {
            pendingClock_ = clock;
            clock->delayCall(this, *delay, [this, record, params = std::move(params)] { runRecord(*record, params); });
        } else {
            runRecord(*record, params);
        }
    }
}

void AbstractDelayedCommand::runRecord(const MapCommandVo& record, const Json& params) {
    if (!record.runnable()) {
        log("MapCommand", "Skipping '{}': no command is registered for it", record.alias());
        return;
    }
    if (!mapper_) return;
    // A parameter the command or a guard needs and the record lacks fails here, with the injection's error.
    const auto& guards = record.guardClassList();
    mapper_->executeCommand(record.clazz(), Value(params), guards ? &*guards : nullptr);
}

void AbstractDelayedCommand::stopDelayedCalls() {
    if (pendingClock_) pendingClock_->cancel(this);
}

int AbstractDelayedCommand::pendingDelayedCalls() const {
    return pendingClock_ ? pendingClock_->pendingCalls(this) : 0;
}

} // namespace mrv
