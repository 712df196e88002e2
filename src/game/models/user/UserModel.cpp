/*
 * Fills the account's models from records, changes them one value at a time and tells listeners
 * about it. `setData` is the full refill: it drops the old profile, copies the plain fields, then
 * refills statistics, profile and achievements, and sends one message at the end. Progress of the
 * weapon-owning achievements depends on both the achievement list and the current profile, so
 * `setData` and `setCurrentProfileData` both recount it before they notify. The user list only
 * shares ownership of its models by id and sends no messages itself.
 */
#include "game/models/user/UserModel.hpp"

#include "game/models/profile/ProfileModel.hpp"
#include "game/models/user/UserRecords.hpp"
#include "platform/runtime/Log.hpp"

#include <algorithm>

namespace mrv {

// ---- UserStatsModel ----

UserStatsModel& UserStatsModel::setData(const UserStatsVo& data) {
    // No message from here: `UserModel::setData` reports the whole refill once it is done.
    totalKills_ = data.totalKills();
    dmWins_ = data.dmWins();
    tdmWins_ = data.tdmWins();
    achievementPoints_ = data.achievementPoints();
    globalRating_ = data.globalRating();
    return *this;
}

// ---- UserAchievementModel ----

UserAchievementModel::UserAchievementModel(std::shared_ptr<const UserAchievementVo> record)
    : record_(std::move(record)) {}

// Both ids are 0 until this runs. `updateAchievements` finds models by achievement id, so it can
// match only initialised ones.
void UserAchievementModel::init() {
    AppObjectModel::init();
    id_ = record_->id();
    achievementId_ = record_->achievementId();
}

UserAchievementModel& UserAchievementModel::setSpec(std::shared_ptr<AchievementSpecVo> spec) {
    spec_ = std::move(spec);
    return *this;
}

UserAchievementModel& UserAchievementModel::update(const UserAchievementVo& record) {
    // The spec has to be set before this call, since an unlocked achievement takes its progress
    // from it. With a target of 10 and a recorded progress of 7, the result is 10 when unlocked,
    // and 7 when locked or without a spec.
    isUnlocked_ = record.isUnlocked();
    isRewardReceived_ = record.rewardReceived();
    progress_ = isUnlocked_ && spec_ ? spec_->targetValue() : record.progress();
    return *this;
}

UserAchievementModel& UserAchievementModel::setProgress(int value) {
    progress_ = value;
    return *this;
}

// ---- UserModel ----

bool UserModel::hasPendingAchievementsRewards() const {
    // False for an empty list. A locked achievement never counts here, whatever its reward flag
    // says.
    return std::any_of(achievements_.begin(), achievements_.end(),
                       [](const auto& a) { return a->isUnlocked() && !a->isRewardReceived(); });
}

Json UserModel::json() const {
    // The keys are those `UserVo` reads, but a record read back from this has no achievements,
    // because the list is written empty.
    return Json{{"id", id_},
                {"accountId", accountId_},
                {"nickname", nickname_},
                {"silver", silver_},
                {"gold", gold_},
                {"currentProfile", currentProfile_ ? currentProfile_->json() : Json()},
                {"userStats", Json::object()},
                {"userRating", Json::object()},
                {"achievements", Json::array()},
                {"hasPayments", hasPayments_}};
}

// Sends no message. A model already in a `UserListModel` stays under its old id until it is added
// again.
UserModel& UserModel::setId(int value) {
    id_ = value;
    return *this;
}

// Unlike the money setters, this one and `setNickname` notify even when the value is the same as
// before.
UserModel& UserModel::setAccountId(const std::string& value, bool silent) {
    accountId_ = value;
    if (!silent) notify(UserModelMessage::ACCOUNT_ID_SPECIFIED);
    return *this;
}

UserModel& UserModel::setNickname(const std::string& value) {
    nickname_ = value;
    notify(UserModelMessage::NICKNAME_SPECIFIED);
    return *this;
}

UserModel& UserModel::clearAccountId() {
    accountId_.clear();
    return *this;
}

UserModel& UserModel::setSilver(int value) {
    // An equal amount sends nothing, so a listener never gets a change of 0. Going from 100 to 70
    // sends -30, and the new amount is stored first, so listeners already read 70.
    if (value == silver_) return *this;
    const int change = value - silver_;
    silver_ = value;
    notify(UserModelMessage::SILVER_AMOUNT_CHANGED, change);
    return *this;
}

UserModel& UserModel::setGold(int value) {
    if (value == gold_) return *this;
    // Same rule as for silver: 10 to 25 sends 15.
    const int change = value - gold_;
    gold_ = value;
    notify(UserModelMessage::GOLD_AMOUNT_CHANGED, change);
    return *this;
}

// Creates the profile model and adds it as a child. The caller stores the result and must have
// removed the previous profile, or both would stay children.
std::shared_ptr<ProfileModel> UserModel::buildProfile(std::shared_ptr<const ProfileVo> data) {
    auto profile = createModel<ProfileModel>(std::move(data));
    addModel(profile);
    return profile;
}

UserModel& UserModel::clearData() {
    if (currentProfile_) {
        // The child is removed while `currentProfile_` still holds it, as the call takes a
        // reference to the model.
        removeModel(*currentProfile_, true);
        currentProfile_ = nullptr;
    }
    personalDataPopulated_ = false;
    return *this;
}

// Fields are assigned directly, not through the setters, so a refill does not send separate money,
// nickname or flag messages.
UserModel& UserModel::setData(const UserVo& data) {
    clearData();
    shareRewardReceived_ = data.shareRewardReceived();
    // Has to follow `clearData`, which sets the flag to false.
    personalDataPopulated_ = true;
    id_ = data.id();
    accountId_ = data.accountId();
    nickname_ = data.nickname();
    silver_ = data.silver();
    gold_ = data.gold();
    hasPayments_ = data.hasPayments();
    // The statistics model is made once and refilled later, so a pointer from `statsModel()` stays
    // good across refills.
    if (!stats_) {
        stats_ = std::make_shared<UserStatsModel>();
        addModel(stats_);
    }
    stats_->setData(data.stats());
    // Built before the achievements, because their progress needs the profile's weapon count.
    if (data.currentProfile())
        currentProfile_ = buildProfile(data.currentProfile());
    else
        logd("UserModel", "The user record has no current profile: maybe this is the first login");
    // Later refills update the existing achievement models in place, so they keep their identity.
    if (achievements_.empty())
        createAchievements(data.achievementList());
    else
        updateAchievements(data.achievementList());
    notify(UserModelMessage::PERSONAL_DATA_POPULATED);
    return *this;
}

UserModel& UserModel::setCurrentProfileData(std::shared_ptr<const ProfileVo> data) {
    if (currentProfile_) {
        removeModel(*currentProfile_, true);
        currentProfile_ = nullptr;
    }
    currentProfile_ = buildProfile(std::move(data));
    // The new profile may own a different number of weapons. Recounting before the message lets
    // listeners read matching progress.
    updateProgressForHardcodedAchievements();
    notify(UserModelMessage::CURRENT_PROFILE_SPECIFIED);
    return *this;
}

UserModel& UserModel::setIsSpectator(bool value) {
    isSpectator_ = value;
    return *this;
}

UserModel& UserModel::setPassword(std::optional<std::string> value) {
    password_ = std::move(value);
    return *this;
}

UserModel& UserModel::setHasPayments(bool value) {
    // An unchanged flag sends nothing; `setShareRewardReceived` works the same way.
    if (value == hasPayments_) return *this;
    hasPayments_ = value;
    notify(UserModelMessage::HAS_PAYMENTS_CHANGED);
    return *this;
}

UserModel& UserModel::setShareRewardReceived(bool value) {
    if (value == shareRewardReceived_) return *this;
    shareRewardReceived_ = value;
    notify(UserModelMessage::SHARE_REWARD_RECEIVED_CHANGED);
    return *this;
}

UserModel& UserModel::createAchievements(const std::vector<std::shared_ptr<const UserAchievementVo>>& records) {
    // The old models go first, so a second call leaves no duplicates.
    removeAchievements();
    for (const auto& record : records) {
        auto spec = gameItemsSpecModel->getAchievementSpecById(record->achievementId());
        if (!spec || !spec->enabled()) continue;
        auto model = createModel<UserAchievementModel>(record);
        model->setSpec(std::move(spec));
        model->update(*record);
        achievements_.push_back(model);
        addModel(model);
    }
    return updateProgressForHardcodedAchievements();
}

UserModel& UserModel::updateAchievements(const std::vector<std::shared_ptr<const UserAchievementVo>>& records) {
    for (const auto& record : records) {
        auto it = std::find_if(achievements_.begin(), achievements_.end(),
                               [&](const auto& a) { return a->achievementId() == record->achievementId(); });
        if (it != achievements_.end()) (*it)->update(*record);
    }
    return updateProgressForHardcodedAchievements();
}

// Overrides the recorded progress of two achievements with the profile's weapon count, capped at
// the target. With 7 weapons, the first shows 5 of 5 and the second 7 of 10. An unlocked one shows
// its full target even if fewer weapons are owned now. Without a profile the recorded values stay.
UserModel& UserModel::updateProgressForHardcodedAchievements() {
    if (!currentProfile_) return *this;
    const int owned = currentProfile_->rentedWeaponsCount();
    for (const auto& a : achievements_) {
        // 0 marks an achievement that is not counted here.
        int target = 0;
        if (a->achievementId() == OWN_5_WEAPONS_ACHIEVEMENT_ID) target = 5;
        if (a->achievementId() == OWN_10_WEAPONS_ACHIEVEMENT_ID) target = 10;
        if (target == 0) continue;
        // The spec is held by shared pointer, so its other holders see this target too.
        if (a->spec()) a->spec()->setTargetValue(target);
        a->setProgress(a->isUnlocked() ? target : std::min(owned, target));
    }
    return *this;
}

UserModel& UserModel::removeAchievements() {
    // Each model is removed as a child before the list lets go of it; clearing the list alone
    // would leave the children attached.
    for (const auto& a : achievements_)
        removeModel(*a, true);
    achievements_.clear();
    return *this;
}

// ---- UserListModel ----

const UserModel* UserListModel::getImmutable(int userId) const {
    auto it = users_.find(userId);
    return it == users_.end() ? nullptr : it->second.get();
}

// Null for an unknown id. The plain pointer does not keep the model alive once it leaves the list.
UserModel* UserListModel::get(int userId) {
    auto it = users_.find(userId);
    return it == users_.end() ? nullptr : it->second.get();
}

UserListModel& UserListModel::clear() {
    users_.clear();
    return *this;
}

UserListModel& UserListModel::clearAllExcept(int userId) {
    auto keep = users_.find(userId);
    // This extra reference keeps the model alive through the clear. An unknown id leaves the list
    // empty.
    std::shared_ptr<UserModel> kept = keep == users_.end() ? nullptr : keep->second;
    users_.clear();
    if (kept) users_[userId] = std::move(kept);
    return *this;
}

UserListModel& UserListModel::add(std::shared_ptr<UserModel> user) {
    // Read before the move on the next line, which empties `user`. The pointer must not be null.
    const int id = user->id();
    users_[id] = std::move(user);
    return *this;
}

UserListModel& UserListModel::remove(int userId) {
    users_.erase(userId);
    return *this;
}

} // namespace mrv
