/*
 * Works out the number of available videos from elapsed wall time whenever it is asked. `refresh`
 * does the counting and changes mutable fields, which lets the const getters call it. The count
 * and the refill start form the stored state; the remaining wait is derived from them.
 */
#include "game/models/videoLimit/VideoLimitModel.hpp"

#include "platform/data/Numbers.hpp"
#include "platform/runtime/Clock.hpp"

#include <algorithm>
#include <cmath>

namespace mrv {

void VideoLimitModel::init() {
    AbstractSnapshotObjectModelImmutable::init();
    reset();
    refresh();
}

std::int64_t VideoLimitModel::intervalMs() const {
    // A non-positive interval would divide by zero: videos then come back at once.
    return std::max<std::int64_t>(1, *adsRefillInterval_);
}

void VideoLimitModel::refresh() const {
    const std::int64_t now = clock_->wallMs();
    if (now == lastRefresh_) return;
    const std::int64_t interval = intervalMs();
    const std::int64_t elapsed = now - toInt64(std::floor(refillStart_));
    std::int64_t gained = 0;
    if (elapsed >= interval) {
        gained = elapsed / interval;
        // With an interval of 1800000 and 4000000 elapsed, 2 videos are gained, 1400000 ms remain,
        // and the start moves on by 3600000, so the 400000 already waited is not lost.
        untilNextMs_ = interval - elapsed % interval;
        refillStart_ += double(gained) * double(interval);
    } else {
        untilNextMs_ = interval - elapsed;
    }
    const std::int64_t count = std::int64_t(count_) + gained;
    // When full, surplus gains are dropped and the start follows the clock, so time spent at the
    // maximum earns nothing.
    if (count >= *adsMaxVideos_) {
        count_ = *adsMaxVideos_;
        untilNextMs_ = interval;
        refillStart_ = double(now);
    } else {
        count_ = int(count);
    }
    lastRefresh_ = now;
}

int VideoLimitModel::videoCountAvailable() const {
    refresh();
    return count_;
}

int VideoLimitModel::secondsUntilNextVideoAvailable() const {
    refresh();
    // Rounds down: 1999 ms gives 1.
    return int(untilNextMs_ / 1000);
}

int VideoLimitModel::getReward(int profileLevel) {
    if (profileLevel <= 0) return 50;
    if (profileLevel == 1) return 100;
    // Level 2 gives 120, level 10 gives 280.
    if (profileLevel <= 10) return 120 + 20 * (profileLevel - 2);
    return 300;
}

Json VideoLimitModel::snapshot() const {
    return Json{{"videoCountAvailable", count_}, {"videoStartRefillTimeStamp", refillStart_}};
}

VideoLimitModel& VideoLimitModel::consumeVideo() {
    if (count_ > 0) {
        --count_;
        dispatchMessage(VideoLimitModelMessage::VIDEO_CONSUMED, {}, true);
    }
    refresh();
    return *this;
}

VideoLimitModel& VideoLimitModel::reset() {
    count_ = *adsMaxVideos_;
    untilNextMs_ = intervalMs();
    return *this;
}

VideoLimitModel& VideoLimitModel::setSnapshot(const Json& snapshot) {
    if (!snapshot.is_object()) return *this;
    JsonReader in(snapshot);
    count_ = in.int32("videoCountAvailable", count_);
    refillStart_ = in.num("videoStartRefillTimeStamp", refillStart_);
    // The stored values are new: the next read must count from them even within the same millisecond.
    lastRefresh_ = -1;
    refresh();
    return *this;
}

} // namespace mrv
