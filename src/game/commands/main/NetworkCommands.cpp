/*
 * Sets a forced online or offline status on the network monitor, at once or through a wall-clock
 * timer whose handle is kept in pending_.
 */
#include "game/commands/main/NetworkCommands.hpp"

#include "platform/runtime/Log.hpp"
#include "platform/runtime/Runtime.hpp"
#include "platform/runtime/WallTimers.hpp"

#include <algorithm>

namespace mrv {

struct PendingStatus {
    WallTimers::Handle timer;
};

// Defaulted here, where PendingStatus is complete: the header only declares it, and destroying
// pending_ needs the full type.
ForceChangeNetworkStatusCommand::ForceChangeNetworkStatusCommand() = default;
ForceChangeNetworkStatusCommand::~ForceChangeNetworkStatusCommand() = default;

void ForceChangeNetworkStatusCommand::execute() {
    NetworkMonitorModel* monitor = networkMonitor.get();
    const bool status = *online == "true";
    if (*delay <= 0) {
        monitor->setForceStatusChange(status);
        return;
    }
    WallTimers* timers = timers_ ? timers_.get() : stage_ ? &stage_->timers() : nullptr;
    if (!timers) {
        log("ForceChangeNetworkStatusCommand", "No wall-clock timers: status set at once.");
        monitor->setForceStatusChange(status);
        return;
    }
    std::erase_if(pending_, [](const auto& p) { return !p->timer.isActive(); });
    auto entry = std::make_unique<PendingStatus>();
    std::weak_ptr<Injectable> target = monitor->weak_from_this();
    // The status is captured by value, so a later run with other parameters does not change this
    // one; the weak pointer keeps the callback off a monitor destroyed meanwhile.
    entry->timer = timers->after(*delay, [monitor, target, status] {
        if (!target.expired()) monitor->setForceStatusChange(status);
    });
    pending_.push_back(std::move(entry));
}

} // namespace mrv
