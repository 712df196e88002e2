/*
 * Starting the service sets a flag and logs the outcome, and the event methods return the service
 * for chaining without reading their arguments.
 */
#include "devkit/gameAnalytics/GameAnalyticsService.hpp"

#include "devkit/utils/PlatformUtils.hpp"
#include "platform/runtime/Log.hpp"

namespace mrv {

// The checks run in order and the first match decides the log line: already started, not mobile,
// enabled, disabled. A refused start leaves the flag false, so a later call can try again.
GameAnalyticsService& GameAnalyticsService::initialize() {
    if (initialized_)
        logd("GameAnalyticsService", "GameAnalytics already initialized!");
    else if (!PlatformUtils::isMobile())
        logd("GameAnalyticsService", "GameAnalytics works only on mobile!");
    else if (*enabled_) {
        logd("GameAnalyticsService", "Initializing GameAnalytics...");
        initialized_ = true;
    } else
        logd("GameAnalyticsService", "GameAnalytics is disabled!");
    return *this;
}

GameAnalyticsService& GameAnalyticsService::addBusinessEvent(const std::string&, double, const std::string&) {
    return *this;
}

GameAnalyticsService& GameAnalyticsService::addDesignEvent(const std::string&, std::optional<double>) { return *this; }

} // namespace mrv
