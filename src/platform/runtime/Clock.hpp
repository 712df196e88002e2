#pragma once
// Time as the game reads it: wall-clock milliseconds since the epoch and milliseconds since start.
// The system clock is the real one; the manual clock moves only when told, so that tests and
// seeded replays run faster than real time and come out the same.

#include <cstdint>

namespace mrv {

/// Nanoseconds on the steady clock, from an origin of its own: for intervals, never for dates.
std::int64_t steadyNs();

class Clock {
public:
    virtual ~Clock() = default;
    /// Milliseconds since 1970-01-01 UTC.
    virtual std::int64_t wallMs() const = 0;
    /// Milliseconds since the clock started; never goes back.
    virtual std::int64_t sinceStartMs() const = 0;
    /// Microseconds since start, for the frame limiter.
    virtual std::int64_t sinceStartUs() const = 0;
    /// Waits until `sinceStartUs` has been reached: sleeps on the system clock, jumps on a manual one.
    virtual void sleepUntilUs(std::int64_t sinceStartUs) = 0;
};

class SystemClock final : public Clock {
public:
    SystemClock();
    std::int64_t wallMs() const override;
    std::int64_t sinceStartMs() const override { return sinceStartUs() / 1000; }
    std::int64_t sinceStartUs() const override;
    void sleepUntilUs(std::int64_t us) override;

private:
    std::int64_t startNs_;
};

class ManualClock final : public Clock {
public:
    explicit ManualClock(std::int64_t wallStartMs = 1767225600000) // 2026-01-01
        : wallStartMs_(wallStartMs) {}
    std::int64_t wallMs() const override { return wallStartMs_ + us_ / 1000; }
    std::int64_t sinceStartMs() const override { return us_ / 1000; }
    std::int64_t sinceStartUs() const override { return us_; }
    void sleepUntilUs(std::int64_t us) override {
        if (us > us_) us_ = us;
    }
    void advanceMs(std::int64_t ms) { us_ += ms > 0 ? ms * 1000 : 0; }
    void advanceUs(std::int64_t us) { us_ += us > 0 ? us : 0; }

private:
    std::int64_t wallStartMs_;
    std::int64_t us_ = 0;
};

} // namespace mrv
