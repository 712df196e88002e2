#pragma once
// The one shared one-second clock for slow countdowns (discounts, offers). Owners register one callback each and
// remove it when they stop counting; the frame clock feeds it elapsed time with `advance`.

#include "core/factory/Injectable.hpp"

#include <functional>
#include <vector>

namespace mrv {

class GlobalTimer final : public Injectable {
public:
    static constexpr double INTERVAL_MS = 1000;

    /// Runs `fn` on every tick; an owner that is registered already keeps its one registration.
    void add(const void* owner, std::function<void()> fn);
    /// Nothing when the owner is not registered.
    void remove(const void* owner);
    bool contains(const void* owner) const;
    /// Adds elapsed time and ticks once per whole second that has passed.
    void advance(double elapsedMs);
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
