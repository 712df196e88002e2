#pragma once
// The signed-in account (or a bot): ids, name, money, flags, statistics, achievement progress and the current
// profile. The local user lives for the app's lifetime as a child of the main context; its messages reach the
// lobby and game contexts from there.

#include "game/models/AppObjectModel.hpp"
#include "game/models/gameItemsSpec/GameItemsSpecModel.hpp"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace mrv {

class AchievementSpecVo;
class ProfileModel;
class ProfileVo;
class UserAchievementVo;
class UserStatsVo;
class UserVo;

struct UserModelMessage {
    static constexpr MessageType CURRENT_PROFILE_SPECIFIED{"CURRENT_PROFILE_SPECIFIED"};
    static constexpr MessageType PERSONAL_DATA_POPULATED{"PERSONAL_DATA_POPULATED"};
    static constexpr MessageType ACCOUNT_ID_SPECIFIED{"ACCOUNT_ID_SPECIFIED"};
    static constexpr MessageType NICKNAME_SPECIFIED{"NICKNAME_SPECIFIED"};
    /// Data: the change, new minus old.
    static constexpr MessageType SILVER_AMOUNT_CHANGED{"SILVER_AMOUNT_CHANGED"};
    /// Data: the change, new minus old.
    static constexpr MessageType GOLD_AMOUNT_CHANGED{"GOLD_AMOUNT_CHANGED"};
    static constexpr MessageType SHARE_REWARD_RECEIVED_CHANGED{"SHARE_REWARD_RECEIVED_CHANGED"};
    static constexpr MessageType HAS_PAYMENTS_CHANGED{"HAS_PAYMENTS_CHANGED"};
};

/// The account's statistics.
class UserStatsModel final : public AbstractModel {
public:
    int totalKills() const { return totalKills_; }
    int globalRating() const { return globalRating_; }
    int achievementPoints() const { return achievementPoints_; }
    int dmWins() const { return dmWins_; }
    int tdmWins() const { return tdmWins_; }
    /// Deathmatch and team-deathmatch wins together.
    int totalWins() const { return dmWins_ + tdmWins_; }

    UserStatsModel& setData(const UserStatsVo& data);

private:
    int totalKills_ = 0, globalRating_ = 0, achievementPoints_ = 0, dmWins_ = 0, tdmWins_ = 0;
};

/// The progress of one catalogue achievement.
class UserAchievementModel final : public AppObjectModel {
public:
    explicit UserAchievementModel(std::shared_ptr<const UserAchievementVo> record);

    int id() const { return id_; }
    int achievementId() const { return achievementId_; }
    int progress() const { return progress_; }
    bool isUnlocked() const { return isUnlocked_; }
    bool isRewardReceived() const { return isRewardReceived_; }
    const std::shared_ptr<AchievementSpecVo>& spec() const { return spec_; }

    UserAchievementModel& setSpec(std::shared_ptr<AchievementSpecVo> spec);
    /// An unlocked achievement shows its target as progress.
    UserAchievementModel& update(const UserAchievementVo& record);
    UserAchievementModel& setProgress(int value);

    void init() override;

private:
    std::shared_ptr<const UserAchievementVo> record_;
    int id_ = 0, achievementId_ = 0, progress_ = 0;
    bool isUnlocked_ = false, isRewardReceived_ = false;
    std::shared_ptr<AchievementSpecVo> spec_;
};

using AchievementModelList = std::vector<std::shared_ptr<UserAchievementModel>>;

class UserModel final : public AppObjectModel {
public:
    /// Achievements for owning 5 and 10 weapons, whose progress the client counts itself.
    static constexpr int OWN_5_WEAPONS_ACHIEVEMENT_ID = 17;
    static constexpr int OWN_10_WEAPONS_ACHIEVEMENT_ID = 18;

    // Read-only side.
    const std::string& accountId() const { return accountId_; }
    int id() const { return id_; }
    const std::string& nickname() const { return nickname_; }
    int silver() const { return silver_; }
    int gold() const { return gold_; }
    const ProfileModel* currentProfileImmutable() const { return currentProfile_.get(); }
    bool personalDataPopulated() const { return personalDataPopulated_; }
    bool isSpectator() const { return isSpectator_; }
    /// The socket password of the last game-services sign-in; none when that answer gave none. Held in memory
    /// only: never written to a record.
    const std::optional<std::string>& password() const { return password_; }
    /// The user record: ids, name, money, the current profile's record (null without one), empty statistics,
    /// rating and achievements, and the payments flag.
    Json json() const;
    const AchievementModelList& achievementListImmutable() const { return achievements_; }
    /// Null before the first `setData`.
    const UserStatsModel* statsModelImmutable() const { return stats_.get(); }
    bool hasPayments() const { return hasPayments_; }
    bool hasPendingAchievementsRewards() const;
    bool shareRewardReceived() const { return shareRewardReceived_; }

    // Writable side.
    UserModel& setId(int value);
    UserModel& setAccountId(const std::string& value, bool silent = false);
    UserModel& setNickname(const std::string& value);
    UserModel& clearAccountId();
    UserModel& setSilver(int value);
    UserModel& setGold(int value);
    /// Takes a (completed) user record: replaces the profile, refills the statistics and the achievements.
    UserModel& setData(const UserVo& data);
    /// Disposes the current profile; statistics and achievements stay.
    UserModel& clearData();
    UserModel& setCurrentProfileData(std::shared_ptr<const ProfileVo> data);
    ProfileModel* currentProfile() { return currentProfile_.get(); }
    UserModel& setIsSpectator(bool value);
    UserModel& setPassword(std::optional<std::string> value);
    UserModel& setHasPayments(bool value);
    /// Replaces the achievement models: one per record whose catalogue entry exists and is enabled.
    UserModel& createAchievements(const std::vector<std::shared_ptr<const UserAchievementVo>>& records);
    /// Updates the existing models from the records; records without a model are ignored.
    UserModel& updateAchievements(const std::vector<std::shared_ptr<const UserAchievementVo>>& records);
    AchievementModelList& achievementList() { return achievements_; }
    UserModel& updateProgressForHardcodedAchievements();
    UserModel& removeAchievements();
    UserStatsModel* statsModel() { return stats_.get(); }
    UserModel& setShareRewardReceived(bool value);

private:
    std::shared_ptr<ProfileModel> buildProfile(std::shared_ptr<const ProfileVo> data);

    Autowired<IGameItemsSpecModelImmutable> gameItemsSpecModel{this};

    int id_ = 0;
    std::string accountId_, nickname_;
    int silver_ = 0, gold_ = 0;
    bool hasPayments_ = false, shareRewardReceived_ = false, isSpectator_ = false;
    std::optional<std::string> password_;
    bool personalDataPopulated_ = false;
    std::shared_ptr<UserStatsModel> stats_;
    std::shared_ptr<ProfileModel> currentProfile_;
    AchievementModelList achievements_;
};

/// User models by user id: in the client the local user and the bots it drives.
class UserListModel final : public AbstractModel {
public:
    const UserModel* getImmutable(int userId) const;
    bool contains(int userId) const { return users_.count(userId) != 0; }

    UserListModel& clear();
    /// Empties the list but for the model filed under the id.
    UserListModel& clearAllExcept(int userId);
    /// Files the model under its id at this moment, replacing another.
    UserListModel& add(std::shared_ptr<UserModel> user);
    UserListModel& remove(int userId);
    UserModel* get(int userId);

private:
    std::map<int, std::shared_ptr<UserModel>> users_;
};

using IUserModel = UserModel;
using IUserModelImmutable = const UserModel;
using IUserStatsModel = UserStatsModel;
using IUserStatsModelImmutable = const UserStatsModel;
using IUserAchievementModel = UserAchievementModel;
using IUserAchievementModelImmutable = const UserAchievementModel;
using IUserListModel = UserListModel;
using IUserListModelImmutable = const UserListModel;

} // namespace mrv
