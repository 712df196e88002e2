#pragma once
// Holds the frame rate (60, 40 or 30 a second) by sleeping until each frame is due, never by
// spinning. A late frame moves the schedule on rather than rushing frames to catch up.

#include <cstdint>

namespace mrv {

class Clock;

class FrameLimiter {
public:
    explicit FrameLimiter(Clock& clock, int fps = 60);
    /// Accepts 60, 40 and 30; other rates snap to the nearest of them.
    void setFrameRate(int fps);
    int frameRate() const { return fps_; }
    /// Sleeps until the next frame is due and returns the seconds since the previous frame
    /// (capped at a quarter of a second, so a stall does not flood the game with time).
    double waitForFrame();
    std::int64_t frameIntervalUs() const { return 1000000 / fps_; }

private:
    Clock& clock_;
    int fps_ = 60;
    std::int64_t nextUs_ = -1;
    std::int64_t lastUs_ = -1;
};

} // namespace mrv
