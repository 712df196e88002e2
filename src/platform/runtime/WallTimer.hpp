#pragma once
// One-shot timers on the wall clock rather than the display frame clock, for waits that must run out while no
// frame is drawn (a connection's close confirmation). The event thread polls the service; due timers fire
// inside that poll. The clock is replaceable, so tests step time by hand.

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace mrv {

class WallTimerService {
public:
    using Clock = std::function<std::int64_t()>;

    /// `clockMs` reads milliseconds; the default is the steady clock.
    explicit WallTimerService(Clock clockMs = {});
    ~WallTimerService();
    WallTimerService(const WallTimerService&) = delete;
    WallTimerService& operator=(const WallTimerService&) = delete;

    std::int64_t nowMs() const { return clock_(); }
    /// Fires every timer whose time has come, in the order they fall due.
    void poll();

private:
    friend class WallTimer;
    struct Entry;
    Clock clock_;
    std::vector<std::weak_ptr<Entry>> entries_;
};

/// A one-shot timer. Dropping it or calling stop() cancels it; its function never runs afterwards. It must
/// not outlive its service.
class WallTimer {
public:
    explicit WallTimer(WallTimerService& service);
    ~WallTimer();
    WallTimer(const WallTimer&) = delete;
    WallTimer& operator=(const WallTimer&) = delete;

    /// Arms it `delayMs` from now, replacing any pending run.
    void start(std::int64_t delayMs, std::function<void()> onFire);
    void stop();
    bool running() const;

private:
    WallTimerService& service_;
    std::shared_ptr<WallTimerService::Entry> entry_;
};

} // namespace mrv
