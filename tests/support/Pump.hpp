#pragma once
// Runs a poll function on real time until a condition holds, for tests of services that the
// event thread polls (HTTP, TCP, audio).

#include <chrono>
#include <functional>
#include <thread>

namespace mrv::test {

/// Polls every millisecond until `done` holds or `timeoutMs` passed; returns `done()`.
inline bool pumpUntil(const std::function<bool()>& done, const std::function<void()>& poll, int timeoutMs = 5000) {
    auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    while (!done()) {
        if (std::chrono::steady_clock::now() > end) return false;
        poll();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

/// Polls for `ms` milliseconds whatever happens.
inline void pumpFor(int ms, const std::function<void()>& poll) {
    pumpUntil([] { return false; }, poll, ms);
}

} // namespace mrv::test
