#pragma once
// Design and business events for the analytics service, on phones. The events are accepted and go nowhere: the
// service's platform is not part of this build. The two keys are settings (shipped empty) and are never logged.

#include "core/factory/Injectable.hpp"
#include "core/mvc/model/Model.hpp"

#include <optional>
#include <string>

namespace mrv {

class GameAnalyticsService final : public AbstractModel {
public:
    bool enabled() const { return *enabled_; }
    bool initialized() const { return initialized_; }

    /// The service's own start (the framework's `init` is the post-construction step).
    GameAnalyticsService& initialize();
    GameAnalyticsService& addBusinessEvent(const std::string& currency, double amount, const std::string& itemId);
    GameAnalyticsService& addDesignEvent(const std::string& eventId, std::optional<double> value = std::nullopt);

private:
    Autowired<bool> enabled_{this, "gameAnalytics_enabled", orElse(false)};
    Autowired<std::string> androidKey_{this, "gameAnalytics_androidKey"};
    Autowired<std::string> androidSecret_{this, "gameAnalytics_androidSecret"};
    bool initialized_ = false;
};

using IGameAnalyticsService = GameAnalyticsService;
using IGameAnalyticsServiceImmutable = const GameAnalyticsService;

} // namespace mrv
