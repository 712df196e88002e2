/*
 * Two vectors trade places under the mutex, so threads can keep posting to one while the drain
 * runs the other.
 */
#include "platform/runtime/TaskQueue.hpp"

namespace mrv {

void TaskQueue::post(std::function<void()> task) {
    std::lock_guard lock(mutex_);
    pending_.push_back(std::move(task));
}

int TaskQueue::drain(const std::function<void(const std::function<void()>&)>& guard) {
    {
        std::lock_guard lock(mutex_);
        if (pending_.empty()) return 0;
        running_.swap(pending_);
    }
    const int n = static_cast<int>(running_.size());
    // The lock is released by now, so a task may itself post without deadlocking.
    for (auto& task : running_) {
        if (guard)
            guard(task);
        else
            task();
    }
    running_.clear();
    return n;
}

bool TaskQueue::empty() const {
    std::lock_guard lock(mutex_);
    return pending_.empty();
}

} // namespace mrv
