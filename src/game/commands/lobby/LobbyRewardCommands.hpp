#pragma once
// What the player receives for nothing, and the achievements: the rewarded-video and share claims, the daily
// bonus the server announces, the unlock report of an achievement the client detected, the prize claim, the
// server's achievement lists and their mirror at the phone's game services. The server computes every amount.

#include "devkit/ads/AdsModel.hpp"
#include "devkit/gameAnalytics/GameAnalyticsService.hpp"
#include "devkit/gameServices/GameServicesModel.hpp"
#include "game/commands/net/AbstractCommunicatorCommand.hpp"
#include "game/commands/net/JSONResponseCommands.hpp"
#include "game/models/dailyBonus/DailyBonusModel.hpp"
#include "game/models/user/UserModel.hpp"

#include "platform/runtime/Random.hpp"

namespace mrv {

/// Claims the reward of the rewarded video just watched: the plain lobby video, or the round's double reward.
class AddSilverForRewardedVideoCommand final : public AbstractCommunicatorCommand {
public:
    void execute() override;

private:
    Autowired<IUserModelImmutable> userModel{this};
    Autowired<AdsModel> adsModel{this, orElse()};
    Autowired<GameAnalyticsService> gameAnalyticsService{this, orElse()};
};

/// Claims the one-time reward for sharing the profile card.
class GetShareRewardCommand final : public AbstractCommunicatorCommand {
public:
    void execute() override;
};

/// The share reward has been received: later shares claim nothing.
class UpdateShareRewardFlagCommand final : public AbstractHandleJSONResponseCommand {
protected:
    void handleSuccessResult() override;
    void handleUnknownResult() override {}

private:
    Autowired<IUserModel> userModel{this};
};

/// Fills the daily bonus model from the server's announcement.
class HandleDailyBonusResponseCommand final : public AbstractHandleJSONResponseCommand {
protected:
    void handleSuccessResult() override;
    void handleUnknownResult() override {}

private:
    Autowired<IDailyBonusModel> dailyBonusModel{this};
};

/// Fills the daily bonus model with a fixed week and a random day, for looking at the panel.
class DebugHandleDailyBonusResponseCommand final : public AbstractAppCommand {
public:
    static constexpr std::string_view ALIAS = "debug_daily_prize";
    static constexpr std::string_view DESCRIPTION = "Shows daily prize panel with fake (mock) data";
    void execute() override;
    /// The fixed week: gold on days 4 and 7.
    static std::vector<DailyBonusUnitSpecVo> debugTable();

private:
    Autowired<IDailyBonusModel> dailyBonusModel{this};
    Autowired<Random> random{this, orElse()};
    Random own_;
};

/// Reports the achievement `id`, detected by the client during a round.
class UnlockUserAchievementCommand final : public AbstractCommunicatorCommand {
public:
    static constexpr std::string_view ALIAS = "ach_unlock";
    static constexpr std::string_view DESCRIPTION = "Unlocks client trusted achievement. Params: id";
    void execute() override;

private:
    Autowired<int> id{this, "id"};
};

/// Claims the reward of the achievement `id`.
class AchievementGetRewardCommand final : public AbstractCommunicatorCommand {
public:
    static constexpr std::string_view ALIAS = "ach_get_reward";
    static constexpr std::string_view DESCRIPTION = "Get reward for achievements. Params: id";
    void execute() override;

private:
    Autowired<int> id{this, "id"};
};

/// Takes the unlocked state, reward state and progress of the user's achievements from the server's list.
class HandleAchievementsUpdateResponseCommand final : public AbstractHandleJSONResponseCommand {
protected:
    void handleSuccessResult() override;
    void handleUnknownResult() override {}

private:
    Autowired<IUserModel> userModel{this};
};

/// Replaces the user's achievements with the server's list.
class HandleCreateAchievementsResponseCommand final : public AbstractHandleJSONResponseCommand {
protected:
    void handleSuccessResult() override;
    void handleUnknownResult() override {}

private:
    Autowired<IUserModel> userModel{this};
};

/// Reports every unlocked achievement to the phone's game services, which skip those they know.
class UnlockPlatformAchievementsCommand final : public AbstractAppCommand {
public:
    void execute() override;

private:
    Autowired<IUserModelImmutable> userModel{this};
    Autowired<IGameServicesModel> gameServicesModel{this, orElse()};
};

} // namespace mrv
