#pragma once
// The phone's own report of its network connection. On desktops the reachability monitor
// serves instead.

#include <functional>

namespace mrv {

class NetworkInfoPlatform {
public:
    virtual ~NetworkInfoPlatform() = default;
    virtual bool supported() const = 0;
    virtual bool connected() const = 0;
    /// Runs at every change the system reports.
    virtual void onChange(std::function<void()> callback) = 0;
};

class UnavailableNetworkInfo final : public NetworkInfoPlatform {
public:
    bool supported() const override { return false; }
    bool connected() const override { return false; }
    void onChange(std::function<void()>) override {}
};

} // namespace mrv
