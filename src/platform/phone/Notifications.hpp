#pragma once
// Local notifications scheduled by the game itself (no server): shown by the system at a time,
// also when the game is closed.

#include <cstdint>
#include <string>

namespace mrv {

/// A channel the system groups notifications by; it must be registered before a notification names it.
struct NotificationChannel {
    std::string id;
    std::string name;
    std::string description;
};

struct LocalNotification {
    int id = 0;
    std::string title;
    std::string body;
    /// From now.
    std::int64_t delayMs = 0;
    bool vibrate = false;
    /// The id of a registered channel; empty for the system's default one.
    std::string channelId;
};

class NotificationsPlatform {
public:
    virtual ~NotificationsPlatform() = default;
    virtual bool supported() const = 0;
    /// Registers the channel, or updates the one of the same id.
    virtual void registerChannel(const NotificationChannel& channel) = 0;
    /// Replaces a notification of the same id; false when it cannot be scheduled.
    virtual bool schedule(const LocalNotification& notification) = 0;
    virtual void cancel(int id) = 0;
    virtual void cancelAll() = 0;
};

class UnavailableNotifications final : public NotificationsPlatform {
public:
    bool supported() const override { return false; }
    void registerChannel(const NotificationChannel&) override {}
    bool schedule(const LocalNotification&) override { return false; }
    void cancel(int) override {}
    void cancelAll() override {}
};

} // namespace mrv
