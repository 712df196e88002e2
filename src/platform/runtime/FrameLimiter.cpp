#include "platform/runtime/FrameLimiter.hpp"

#include "platform/runtime/Clock.hpp"

#include <algorithm>
#include <cstdlib>

namespace mrv {

FrameLimiter::FrameLimiter(Clock& clock, int fps)
    : clock_(clock) {
    setFrameRate(fps);
}

void FrameLimiter::setFrameRate(int fps) {
    int best = 60;
    for (int r : {60, 40, 30})
        if (std::abs(r - fps) < std::abs(best - fps)) best = r;
    fps_ = best;
}

double FrameLimiter::waitForFrame() {
    const std::int64_t interval = frameIntervalUs();
    std::int64_t now = clock_.sinceStartUs();
    if (nextUs_ < 0) {
        nextUs_ = now;
        lastUs_ = now - interval;
    }
    if (now < nextUs_) {
        clock_.sleepUntilUs(nextUs_);
        now = clock_.sinceStartUs();
    }
    // Next frame one interval after this one was due; if we are more than a frame late, start afresh.
    nextUs_ = now - nextUs_ > interval ? now + interval : nextUs_ + interval;
    const double dt = static_cast<double>(now - lastUs_) / 1e6;
    lastUs_ = now;
    return std::clamp(dt, 0.0, 0.25);
}

} // namespace mrv
