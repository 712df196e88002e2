#pragma once
// Work handed to the event thread from other threads (finished loads, network replies). Any
// thread may post; the event thread runs what was posted once per frame, in order.

#include <functional>
#include <mutex>
#include <vector>

namespace mrv {

class TaskQueue {
public:
    void post(std::function<void()> task);
    /// Runs the tasks posted so far (those posted meanwhile wait for the next drain). Returns how
    /// many ran. `guard` wraps each task, e.g. to catch its exceptions.
    int drain(const std::function<void(const std::function<void()>&)>& guard = nullptr);
    bool empty() const;

private:
    mutable std::mutex mutex_;
    std::vector<std::function<void()>> pending_;
    std::vector<std::function<void()>> running_;
};

} // namespace mrv
