#pragma once
// Reports of the phone's services arrive later on the event thread, never inside the call that
// caused them. This queue carries them: services post, and the event thread drains it each frame.

#include <functional>
#include <vector>

namespace mrv {

class PhoneEventQueue {
public:
    void post(std::function<void()> report) { pending_.push_back(std::move(report)); }
    /// Runs what was posted before the call; reports posted meanwhile wait for the next one.
    void poll();
    bool empty() const { return pending_.empty(); }

private:
    std::vector<std::function<void()>> pending_;
};

} // namespace mrv
