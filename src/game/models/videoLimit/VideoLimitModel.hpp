#pragma once
// How many rewarded videos the player may watch for silver right now. At most `adsMaxVideos` are available at
// once and one comes back after each refill interval, counted from the refill start, which is kept in local
// storage so that time spent with the app closed counts too. The count changes only when it is read,
// consumed, reset or restored; there is no timer.

#include "core/factory/Injectable.hpp"
#include "game/models/base/AppModelBases.hpp"

#include <cstdint>
#include <string_view>

namespace mrv {

class Clock;

struct VideoLimitModelMessage {
    static constexpr MessageType VIDEO_CONSUMED{"VIDEO_CONSUMED"};
};

class VideoLimitModel final : public AbstractSnapshotObjectModelImmutable {
public:
    static constexpr std::string_view SLOT = "lq_video_limit_snapshot";

    // Read-only side: each read brings the count up to date first.
    int videoCountAvailable() const;
    int secondsUntilNextVideoAvailable() const;
    /// Silver shown for one video at a profile level.
    static int getReward(int profileLevel);
    Json snapshot() const override;

    // Writable side.
    VideoLimitModel& consumeVideo();
    VideoLimitModel& reset();
    VideoLimitModel& setSnapshot(const Json& snapshot) override;

    void init() override;

private:
    void refresh() const;
    std::int64_t intervalMs() const;

    Autowired<int> adsMaxVideos_{this, "adsMaxVideos", orElse(5)};
    Autowired<std::int64_t> adsRefillInterval_{this, "adsRefillInterval", orElse(std::int64_t(1800000))};
    Autowired<Clock> clock_{this};

    mutable int count_ = 0;
    mutable double refillStart_ = 0;
    mutable std::int64_t untilNextMs_ = 0;
    mutable std::int64_t lastRefresh_ = -1;
};

using IVideoLimitModel = VideoLimitModel;
using IVideoLimitModelImmutable = const VideoLimitModel;

} // namespace mrv
