#pragma once
// Timers on the wall clock (milliseconds since start), apart from the frame clock: they keep time
// while frames stall or slow down. Each timer is owned by its handle.

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace mrv {

class Clock;

class WallTimers {
public:
    class Handle {
    public:
        Handle() = default;
        Handle(Handle&&) noexcept = default;
        Handle& operator=(Handle&& o) noexcept {
            reset();
            entry_ = std::move(o.entry_);
            return *this;
        }
        ~Handle() { reset(); }
        void reset();
        bool isActive() const;

    private:
        friend class WallTimers;
        std::shared_ptr<struct WallTimerEntry> entry_;
    };

    explicit WallTimers(const Clock& clock)
        : clock_(clock) {}
    /// Calls once after `ms`.
    [[nodiscard]] Handle after(std::int64_t ms, std::function<void()> call);
    /// Calls every `ms` (at least 1) until the handle goes.
    [[nodiscard]] Handle every(std::int64_t ms, std::function<void()> call);
    /// Runs what is due; the event thread calls it each frame.
    void poll();

private:
    Handle add(std::int64_t ms, std::int64_t period, std::function<void()> call);
    const Clock& clock_;
    std::vector<std::weak_ptr<WallTimerEntry>> timers_;
};

struct WallTimerEntry {
    std::int64_t dueMs;
    std::int64_t periodMs; ///< 0 for one shot
    std::function<void()> call;
    bool active = true;
};

} // namespace mrv
