#pragma once
// Game analytics: design events (an id with an optional value) and business events. The keys
// are settings and are never logged.

#include <optional>
#include <string>

namespace mrv {

class AnalyticsPlatform {
public:
    virtual ~AnalyticsPlatform() = default;
    virtual bool available() const = 0;
    virtual bool start(const std::string& gameKey, const std::string& secretKey) = 0;
    virtual void designEvent(const std::string& eventId, std::optional<double> value) = 0;
    virtual void businessEvent(const std::string& currency, double amount, const std::string& itemId) = 0;
};

/// Accepts every event and forwards none.
class UnavailableAnalytics final : public AnalyticsPlatform {
public:
    bool available() const override { return false; }
    bool start(const std::string&, const std::string&) override { return false; }
    void designEvent(const std::string&, std::optional<double>) override {}
    void businessEvent(const std::string&, double, const std::string&) override {}
};

} // namespace mrv
