/*
 * A timer and its service share an entry: the timer owns it and sets its due time and function,
 * while the service holds a weak reference and fires it from `poll`. A dropped timer therefore
 * needs no unregistering, as the next poll sweeps out its expired entry.
 */
#include "platform/runtime/WallTimer.hpp"

#include <algorithm>
#include <chrono>

namespace mrv {

struct WallTimerService::Entry {
    std::int64_t dueAt = 0;
    bool armed = false;
    std::function<void()> onFire;
};

namespace {

std::int64_t steadyMs() {
    using namespace std::chrono;
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

} // namespace

WallTimerService::WallTimerService(Clock clockMs)
    : clock_(clockMs ? std::move(clockMs) : Clock(steadyMs)) {}

WallTimerService::~WallTimerService() = default;

void WallTimerService::poll() {
    const std::int64_t now = nowMs();
    // A fired function may start, stop or drop timers, so the due ones are collected first.
    // Timers due at the same time fire in the order they were made.
    std::vector<std::pair<std::size_t, std::shared_ptr<Entry>>> due;
    std::erase_if(entries_, [](const std::weak_ptr<Entry>& e) { return e.expired(); });
    for (std::size_t i = 0; i < entries_.size(); ++i)
        if (auto e = entries_[i].lock(); e && e->armed && e->dueAt <= now) due.emplace_back(i, std::move(e));
    std::sort(due.begin(), due.end(), [](const auto& a, const auto& b) {
        return a.second->dueAt != b.second->dueAt ? a.second->dueAt < b.second->dueAt : a.first < b.first;
    });
    for (const auto& [index, e] : due) {
        // An earlier function in this pass may have stopped or restarted this timer. With `now` at
        // 100, one restarted for 50 ms is due at 150 or later and is skipped here.
        if (!e->armed || e->dueAt > now) continue;
        e->armed = false;
        // Moved out before the call, so the function can restart its own timer without replacing
        // itself while it runs.
        auto fire = std::move(e->onFire);
        e->onFire = nullptr;
        if (fire) fire();
    }
}

WallTimer::WallTimer(WallTimerService& service)
    : service_(service)
    , entry_(std::make_shared<WallTimerService::Entry>()) {
    service_.entries_.push_back(entry_);
}

WallTimer::~WallTimer() { stop(); }

void WallTimer::start(std::int64_t delayMs, std::function<void()> onFire) {
    // A negative delay counts as zero, which makes the timer due at the next poll.
    entry_->dueAt = service_.nowMs() + std::max<std::int64_t>(0, delayMs);
    entry_->armed = true;
    entry_->onFire = std::move(onFire);
}

void WallTimer::stop() {
    entry_->armed = false;
    entry_->onFire = nullptr;
}

bool WallTimer::running() const { return entry_->armed; }

} // namespace mrv
