/*
 * Reads two standard clocks: the steady one for intervals and sleeps, the system one for dates, so
 * changing the machine's date does not disturb frame timing.
 */
#include "platform/runtime/Clock.hpp"

#include <chrono>
#include <thread>

namespace mrv {

std::int64_t steadyNs() {
    return std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

SystemClock::SystemClock()
    : startNs_(steadyNs()) {}

std::int64_t SystemClock::wallMs() const {
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::system_clock::now().time_since_epoch())
        .count();
}

std::int64_t SystemClock::sinceStartUs() const { return (steadyNs() - startNs_) / 1000; }

void SystemClock::sleepUntilUs(std::int64_t us) {
    // startNs_ counts from the steady clock's own epoch, so start plus offset is again a point on
    // it.
    const auto target = std::chrono::steady_clock::time_point(std::chrono::nanoseconds(startNs_ + us * 1000));
    std::this_thread::sleep_until(target);
}

} // namespace mrv
