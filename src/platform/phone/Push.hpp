#pragma once
// Push notifications from a push service, registered with the app's id.

#include <string>

namespace mrv {

class PushPlatform {
public:
    virtual ~PushPlatform() = default;
    virtual bool available() const = 0;
    virtual bool start(const std::string& appId) = 0;
};

class UnavailablePush final : public PushPlatform {
public:
    bool available() const override { return false; }
    bool start(const std::string&) override { return false; }
};

} // namespace mrv
