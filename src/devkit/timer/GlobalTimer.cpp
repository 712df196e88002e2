#include "devkit/timer/GlobalTimer.hpp"

#include <algorithm>

namespace mrv {

void GlobalTimer::add(const void* owner, std::function<void()> fn) {
    if (contains(owner)) return;
    entries_.push_back({owner, std::move(fn)});
}

void GlobalTimer::remove(const void* owner) {
    std::erase_if(entries_, [&](const Entry& e) { return e.owner == owner; });
}

bool GlobalTimer::contains(const void* owner) const {
    return owner && std::any_of(entries_.begin(), entries_.end(), [&](const Entry& e) { return e.owner == owner; });
}

void GlobalTimer::advance(double elapsedMs) {
    if (!(elapsedMs > 0)) return;
    pendingMs_ += elapsedMs;
    // As every frame-clock timer: at most one tick a frame, and the next second counts from this tick.
    if (pendingMs_ >= INTERVAL_MS) {
        pendingMs_ = 0;
        tick();
    }
}

void GlobalTimer::tick() {
    // Callbacks may change the list, so the walk goes over the owners present at its start, by owner.
    std::vector<const void*> owners;
    owners.reserve(entries_.size());
    for (const Entry& e : entries_)
        owners.push_back(e.owner);
    for (const void* owner : owners) {
        auto it = std::find_if(entries_.begin(), entries_.end(), [&](const Entry& e) { return e.owner == owner; });
        if (it == entries_.end()) continue;
        std::function<void()> fn = it->fn; // the callback may remove its own entry
        fn();
    }
}

} // namespace mrv
