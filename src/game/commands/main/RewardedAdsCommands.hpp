#pragma once
// Rewarded videos: showing one for a reward (0: the lobby's silver for a video, more: a round's double reward)
// against the video limit, the double reward of a finished round, and a debug form that only consumes a video. The
// lobby locks the app before asking; a platform without rewarded videos never answers, so the lock is released here at
// once.

#include "game/commands/AbstractAppCommand.hpp"

#include <string_view>

namespace mrv {

class AdsModel;
class AppModel;
class UserModel;
class VideoLimitModel;
class WorldRoomModel;

class ShowAdsRewardedCommand final : public AbstractAppCommand {
public:
    static constexpr std::string_view ALIAS = "ads_rewarded_show";
    static constexpr std::string_view DESCRIPTION = "Shows rewarded ad (if platform supports). Params: none";
    void execute() override;

private:
    Autowired<AdsModel> adsModel{this, orElse()};
    Autowired<VideoLimitModel> videoLimitModel{this};
    Autowired<AppModel> appModel{this};
    Autowired<int> reward{this, "reward", orElse(0)};
    Autowired<ICommandMapper> commandMapper{this};
};

/// The summary's offer to double the round's silver: a rewarded video for what the player earned in the round.
class ShowDoubleRewardAdCommand final : public AbstractAppCommand {
public:
    void execute() override;

private:
    Autowired<WorldRoomModel> worldRoomModel{this};
    Autowired<const UserModel> userModel{this};
    Autowired<ICommandMapper> commandMapper{this};
};

class DebugShowAdsRewardedCommand final : public AbstractAppCommand {
public:
    static constexpr std::string_view ALIAS = "ads_rewarded_debug_show";
    static constexpr std::string_view DESCRIPTION =
        "Consumes rewarded ad (for debugging on any platform). Params: none";
    void execute() override;

private:
    Autowired<VideoLimitModel> videoLimitModel{this};
    Autowired<ICommandMapper> commandMapper{this};
};

} // namespace mrv
