/*
 * Forwards socket calls through active_, which chooseSide points at one of two communicators.
 * Until connect or underMaintenance has run, active_ is null, so sends and disconnects do nothing
 * and the buffer getters return scratch_. Maintenance updates bypass active_.
 */
#include "game/models/communicators/socket/SocketCommunicatorProxyModel.hpp"

#include "game/enums/Mod.hpp"

namespace mrv {

void SocketCommunicatorProxyModel::init() {
    // Both communicators are children, so the messages of either rise through the proxy to the main context.
    for (ISocketCommunicatorModel* side : {remote_.get(), local_.get()})
        addModel(std::dynamic_pointer_cast<AbstractHierarchyObject>(side->shared_from_this()));
}

void SocketCommunicatorProxyModel::chooseSide() const {
    const Mod* mod = appModel_->selectedMod();
    active_ = mod && mod->isOnline() ? remote_.get() : local_.get();
}

bool SocketCommunicatorProxyModel::underMaintenance() const {
    // Reading the flag can move active_, so later sends and disconnects go to the side that fits
    // the mode selected now.
    chooseSide();
    return active_->underMaintenance();
}

SocketCommunicatorProxyModel& SocketCommunicatorProxyModel::sendRequest(std::int32_t actionId) {
    if (active_) active_->sendRequest(actionId);
    return *this;
}

ByteArrayEx& SocketCommunicatorProxyModel::requestBytes() {
    if (active_) return active_->requestBytes();
    // Cleared at each call, so bytes written before a side was chosen are not kept.
    scratch_.clear();
    return scratch_;
}

ByteArrayEx& SocketCommunicatorProxyModel::responseBytes() {
    if (active_) return active_->responseBytes();
    scratch_.clear();
    return scratch_;
}

SocketCommunicatorProxyModel& SocketCommunicatorProxyModel::connect(const std::string& host, int port) {
    chooseSide();
    active_->connect(host, port);
    return *this;
}

SocketCommunicatorProxyModel& SocketCommunicatorProxyModel::disconnect(bool silent) {
    if (active_) active_->disconnect(silent);
    return *this;
}

SocketCommunicatorProxyModel& SocketCommunicatorProxyModel::updateServerUnderMaintenanceFlag(bool value) {
    // Both sides get the value, so it still holds after a change of mode.
    local_->updateServerUnderMaintenanceFlag(value);
    remote_->updateServerUnderMaintenanceFlag(value);
    return *this;
}

} // namespace mrv
