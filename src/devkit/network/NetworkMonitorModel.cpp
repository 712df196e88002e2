/*
 * The source of the online state is chosen once in init(): a fixed answer outside the installed
 * app, system reports on mobile, or a polled address elsewhere. Reports and poll results meet in
 * take(), which announces only changes. stop() cuts the sources off, and both disposal and
 * destruction go through it.
 */
#include "devkit/network/NetworkMonitorModel.hpp"

#include "devkit/utils/PlatformUtils.hpp"
#include "platform/display/EventDispatcher.hpp"
#include "platform/display/FrameClock.hpp"
#include "platform/net/ReachabilityMonitor.hpp"
#include "platform/phone/NetworkInfo.hpp"
#include "platform/runtime/Clock.hpp"
#include "platform/runtime/Log.hpp"
#include "platform/runtime/Runtime.hpp"

namespace mrv {

NetworkMonitorModel::NetworkMonitorModel() = default;
NetworkMonitorModel::~NetworkMonitorModel() { stop(); }

void NetworkMonitorModel::init() {
    if (!PlatformUtils::isInstalledApp()) {
        log("NetworkMonitorModel", "Warning: the network monitor works only in the installed app.");
        // Nothing is watched in this case, so the state stays online unless it is forced.
        online_ = true;
        announce();
        return;
    }
    if (PlatformUtils::isMobile()) {
        if (!networkInfo_) return;
        NetworkInfoPlatform& info = *networkInfo_;
        if (info.supported()) {
            subscribed_ = &info;
            // Subscribing before the first read below means a change between the two is not
            // missed.
            info.onChange([this] { take(subscribed_->connected()); });
        }
        // The state starts as false, so a phone that is offline at startup announces nothing here.
        take(info.connected());
        return;
    }
    FrameClock* frames = frameClock_ ? frameClock_.get() : stage_ ? &stage_->frameClock() : nullptr;
    if (!address_->empty() && http_ && frames) {
        ReachabilityMonitor::Clock clock;
        if (stage_) {
            Runtime* runtime = stage_.get();
            clock = [runtime] { return runtime->clock().sinceStartMs(); };
        } else {
            // Nanoseconds to milliseconds, the unit of the runtime clock above: 1'500'000'000
            // becomes 1500.
            clock = [] { return steadyNs() / 1'000'000; };
        }
        monitor_ = std::make_unique<ReachabilityMonitor>(*http_, *address_, std::move(clock));
        monitor_->setOnStatus([this](bool available) { take(available); });
        monitor_->start();
        ReachabilityMonitor* monitor = monitor_.get();
        frames_ = std::make_unique<Listener>(frames->onFrame([monitor](double) { monitor->poll(); }));
    }
    // The current state once, as a desktop start always announces it (false until the first answer).
    announce();
}

void NetworkMonitorModel::take(bool online) {
    if (online == online_) return;
    online_ = online;
    announce();
}

void NetworkMonitorModel::announce() {
    log("NetworkMonitorModel", "Network status changed: Connected: {}", online_);
    notify(online_ ? NetworkMonitorModelMessage::ONLINE : NetworkMonitorModelMessage::OFFLINE);
}

NetworkMonitorModel& NetworkMonitorModel::setCriticalDisconnection(bool value) {
    criticalDisconnection_ = value;
    return *this;
}

// The forced value lasts until a source reports a different one, which take() then announces as a
// change.
NetworkMonitorModel& NetworkMonitorModel::setForceStatusChange(bool online) {
    online_ = online;
    announce();
    return *this;
}

void NetworkMonitorModel::stop() {
    // The frame listener goes first because its callback holds a raw pointer to the monitor.
    frames_.reset();
    monitor_.reset();
    // The callback captures `this`, so it is replaced with an empty one. Clearing the pointer
    // makes a second stop(), from the destructor after dispose(), do nothing.
    if (subscribed_) subscribed_->onChange({});
    subscribed_ = nullptr;
}

void NetworkMonitorModel::dispose() {
    stop();
    AbstractModel::dispose();
}

} // namespace mrv
