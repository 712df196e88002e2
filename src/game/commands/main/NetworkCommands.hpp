#pragma once
// Forcing the network status, for testing, and the guard on it.

#include "devkit/network/NetworkMonitorModel.hpp"
#include "game/commands/AbstractAppCommand.hpp"

#include <memory>
#include <vector>

namespace mrv {

class Runtime;
class WallTimers;

/// Sets the monitor's status (online when `online` is exactly "true"), after `delay` ms of wall-clock time.
class ForceChangeNetworkStatusCommand final : public AbstractAppCommand {
public:
    static constexpr std::string_view ALIAS = "net_online";
    static constexpr std::string_view DESCRIPTION =
        "Simulates network status change. Params: online - true / false, delay - int";

    ForceChangeNetworkStatusCommand();
    ~ForceChangeNetworkStatusCommand() override;
    void execute() override;

private:
    Autowired<INetworkMonitorModel> networkMonitor{this};
    Autowired<std::string> online{this, "online"};
    Autowired<int> delay{this, "delay", orElse(0)};
    Autowired<WallTimers> timers_{this, orElse()};
    Autowired<Runtime> stage_{this, "nativeStage", orElse()};
    std::vector<std::unique_ptr<struct PendingStatus>> pending_;
};

/// Allows while the network monitor says online.
class AppIsOnlineGuards final : public AbstractAppGuards {
public:
    bool allows() const override { return networkMonitor->online(); }

private:
    Autowired<INetworkMonitorModelImmutable> networkMonitor{this};
};

} // namespace mrv
