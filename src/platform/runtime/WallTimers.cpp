#include "platform/runtime/WallTimers.hpp"

#include "platform/runtime/Clock.hpp"

#include <algorithm>

namespace mrv {

void WallTimers::Handle::reset() {
    if (entry_) entry_->active = false;
    entry_.reset();
}

bool WallTimers::Handle::isActive() const { return entry_ && entry_->active; }

WallTimers::Handle WallTimers::add(std::int64_t ms, std::int64_t period, std::function<void()> call) {
    Handle h;
    h.entry_ = std::make_shared<WallTimerEntry>(
        WallTimerEntry{clock_.sinceStartMs() + std::max<std::int64_t>(0, ms), period, std::move(call)});
    timers_.push_back(h.entry_);
    return h;
}

WallTimers::Handle WallTimers::after(std::int64_t ms, std::function<void()> call) {
    return add(ms, 0, std::move(call));
}

WallTimers::Handle WallTimers::every(std::int64_t ms, std::function<void()> call) {
    ms = std::max<std::int64_t>(1, ms);
    return add(ms, ms, std::move(call));
}

void WallTimers::poll() {
    const std::int64_t now = clock_.sinceStartMs();
    const std::size_t count = timers_.size(); // timers added by a call wait for the next poll
    for (std::size_t i = 0; i < count; ++i) {
        auto entry = timers_[i].lock();
        if (!entry || !entry->active || entry->dueMs > now) continue;
        if (entry->periodMs > 0) {
            // A long stall fires once, not once per missed period.
            entry->dueMs += entry->periodMs * std::max<std::int64_t>(1, (now - entry->dueMs) / entry->periodMs + 1);
        } else {
            entry->active = false;
        }
        entry->call(); // `entry` keeps the timer alive even if its handle goes inside the call
    }
    std::erase_if(timers_, [](const std::weak_ptr<WallTimerEntry>& w) {
        auto e = w.lock();
        return !e || !e->active;
    });
}

} // namespace mrv
