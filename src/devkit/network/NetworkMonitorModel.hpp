#pragma once
// Tells whether the device is online and announces every change. On a desktop it polls our own server's address
// (a setting; empty means offline, and then nothing is polled); on a phone it follows the network-information
// reports. A forced status, for testing, is announced even when unchanged.

#include "core/factory/Injectable.hpp"
#include "core/mvc/model/Model.hpp"

#include <memory>

namespace mrv {

class HttpClient;
class FrameClock;
class Runtime;
class ReachabilityMonitor;
class NetworkInfoPlatform;
class Listener;

struct NetworkMonitorModelMessage {
    static constexpr MessageType ONLINE{"ONLINE"};
    static constexpr MessageType OFFLINE{"OFFLINE"};
};

class NetworkMonitorModel final : public AbstractModel {
public:
    NetworkMonitorModel();
    ~NetworkMonitorModel() override;

    bool online() const { return online_; }
    bool criticalDisconnection() const { return criticalDisconnection_; }

    NetworkMonitorModel& setCriticalDisconnection(bool value);
    NetworkMonitorModel& setForceStatusChange(bool online);

    void init() override;
    void dispose() override;

private:
    void take(bool online);
    void announce();
    void stop();

    Autowired<std::string> address_{this, "networkMonitorURL", orElse(std::string())};
    Autowired<HttpClient> http_{this, orElse()};
    Autowired<FrameClock> frameClock_{this, orElse()};
    Autowired<Runtime> stage_{this, "nativeStage", orElse()};
    Autowired<NetworkInfoPlatform> networkInfo_{this, orElse()};

    std::unique_ptr<ReachabilityMonitor> monitor_;
    std::unique_ptr<Listener> frames_;
    NetworkInfoPlatform* subscribed_ = nullptr;
    bool online_ = false;
    bool criticalDisconnection_ = false;
};

using INetworkMonitorModel = NetworkMonitorModel;
using INetworkMonitorModelImmutable = const NetworkMonitorModel;

} // namespace mrv
