#pragma once
// Starting the analytics and push services at the main context's start.

#include "devkit/gameAnalytics/GameAnalyticsService.hpp"
#include "devkit/oneSignal/OneSignalService.hpp"
#include "game/commands/AbstractAppCommand.hpp"

namespace mrv {

class InitGameAnalyticsServiceCommand final : public AbstractAppCommand {
public:
    void execute() override { service->initialize(); }

private:
    Autowired<IGameAnalyticsService> service{this};
};

class InitOneSignalServiceCommand final : public AbstractAppCommand {
public:
    void execute() override { service->initialize(); }

private:
    Autowired<IOneSignalService> service{this};
};

} // namespace mrv
