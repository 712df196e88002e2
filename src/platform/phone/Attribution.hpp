#pragma once
// The install-attribution service, started once on the phone with the app's token. The token
// is a setting and is never logged.

#include <string>

namespace mrv {

struct AttributionStart {
    std::string appToken;
    std::string environment = "production";
    std::string logLevel = "info";
    bool sendInBackground = true;
};

class AttributionPlatform {
public:
    virtual ~AttributionPlatform() = default;
    virtual bool available() const = 0;
    /// False when it did not start (no service, or no token).
    virtual bool start(const AttributionStart& settings) = 0;
};

class UnavailableAttribution final : public AttributionPlatform {
public:
    bool available() const override { return false; }
    bool start(const AttributionStart&) override { return false; }
};

} // namespace mrv
