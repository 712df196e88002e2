/*
 * Takes the pending reports out before running them, so a report may post others without
 * disturbing the loop.
 */
#include "platform/phone/PhoneEventQueue.hpp"

namespace mrv {

void PhoneEventQueue::poll() {
    std::vector<std::function<void()>> due;
    due.swap(pending_);
    for (auto& report : due)
        report();
}

} // namespace mrv
