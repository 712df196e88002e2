#pragma once
// The one shared one-second clock for slow countdowns (discounts, offers). Owners register one callback each and
// remove it when they stop counting. It runs on the display's frame clock (`FrameClock::add`), which feeds it the
// elapsed time. It lives as long as the app: owners remove themselves at the latest when they are destroyed.

#include "core/factory/Injectable.hpp"
#include "platform/display/FrameClock.hpp"

#include <functional>
#include <vector>

namespace mrv {

class GlobalTimer final : public Injectable, public Animatable {
public:
    static constexpr double INTERVAL_MS = 1000;

    /// Runs `fn` on every tick; an owner that is registered already keeps its one registration.
    void add(const void* owner, std::function<void()> fn);
    /// Nothing when the owner is not registered.
    void remove(const void* owner);
    bool contains(const void* owner) const;
    /// Adds elapsed time and ticks once when a second has passed since the last tick; a long frame gives one tick
    /// and the time it overshot is not carried over.
    void advance(double elapsedMs);
    void advanceTime(double seconds) override { advance(seconds * 1000); }
    /// One period has ended: runs every registered callback once. Callbacks may add and remove owners.
    void tick();

private:
    struct Entry {
        const void* owner;
        std::function<void()> fn;
    };
    std::vector<Entry> entries_;
    double pendingMs_ = 0;
};

using IGlobalTimer = GlobalTimer;

} // namespace mrv
