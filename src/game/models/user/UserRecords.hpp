/*
 * Holds account data as read-only values, fixed when a record is constructed. A `UserVo` owns its
 * parts through shared pointers to const, so a model can keep a single part after the user record
 * itself is gone.
 */
#pragma once
// The reading records of an account: the user with its current profile, statistics and achievement progress.

#include "game/models/base/AppModelBases.hpp"
#include "game/models/profile/ProfileRecords.hpp"

#include <memory>
#include <string>
#include <vector>

namespace mrv {

// The four counts come from the statistics JSON, while the rating is handed in by the caller.
class UserStatsVo final : public AbstractVo {
public:
    /// `globalRating` comes from the user record's rating object, not from the statistics.
    UserStatsVo(Json json, int globalRating);

    int totalKills() const { return totalKills_; }
    int achievementPoints() const { return achievementPoints_; }
    int dmWins() const { return dmWins_; }
    int tdmWins() const { return tdmWins_; }
    int globalRating() const { return globalRating_; }

private:
    // These have no default values; the constructor sets each one, and a new field must be set
    // there too.
    int totalKills_, achievementPoints_, dmWins_, tdmWins_, globalRating_;
};

// `UserAchievementModel` keeps a shared reference to one of these and takes its ids from it when
// initialised.
class UserAchievementVo final : public AbstractVo {
public:
    explicit UserAchievementVo(Json json);

    int id() const { return id_; }
    int achievementId() const { return achievementId_; }
    int progress() const { return progress_; }
    /// NaN while locked.
    double unlockedDate() const { return unlockedDate_; }
    bool isUnlocked() const { return unlocked_; }
    // True only together with `isUnlocked()`.
    bool rewardReceived() const { return rewardReceived_; }

private:
    int id_, achievementId_, progress_;
    double unlockedDate_;
    bool unlocked_, rewardReceived_;
};

class UserVo final : public AbstractVo {
public:
    explicit UserVo(Json json);

    int id() const { return id_; }
    const std::string& accountId() const { return accountId_; }
    const std::string& nickname() const { return nickname_; }
    /// Null on a first login.
    const std::shared_ptr<const ProfileVo>& currentProfile() const { return currentProfile_; }
    int silver() const { return silver_; }
    int gold() const { return gold_; }
    const RecordList<UserAchievementVo>& achievementList() const { return achievements_; }
    // Needs no null check: the constructor makes a statistics record even when the JSON has none.
    const UserStatsVo& stats() const { return *stats_; }
    bool hasPayments() const { return hasPayments_; }
    bool shareRewardReceived() const { return shareRewardReceived_; }

private:
    int id_;
    std::string accountId_, nickname_;
    // Null when the JSON has no profile object, so check it before use.
    std::shared_ptr<const ProfileVo> currentProfile_;
    int silver_, gold_;
    RecordList<UserAchievementVo> achievements_;
    std::shared_ptr<const UserStatsVo> stats_;
    bool hasPayments_, shareRewardReceived_;
};

} // namespace mrv
