#pragma once
// Local notifications scheduled by the game itself (no server): shown by the system at a time,
// also when the game is closed.

#include <cstdint>
#include <string>

namespace mrv {

struct LocalNotification {
    int id = 0;
    std::string title;
    std::string body;
    /// From now.
    std::int64_t delayMs = 0;
};

class NotificationsPlatform {
public:
    virtual ~NotificationsPlatform() = default;
    virtual bool supported() const = 0;
    /// Replaces a notification of the same id; false when it cannot be scheduled.
    virtual bool schedule(const LocalNotification& notification) = 0;
    virtual void cancel(int id) = 0;
    virtual void cancelAll() = 0;
};

class UnavailableNotifications final : public NotificationsPlatform {
public:
    bool supported() const override { return false; }
    bool schedule(const LocalNotification&) override { return false; }
    void cancel(int) override {}
    void cancelAll() override {}
};

} // namespace mrv
