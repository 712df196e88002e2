/*
 * Sends the player's reward claims and achievement reports to the server, and copies its answers
 * into the user model and the daily bonus model. Claims and answers are separate commands: a claim
 * changes no model here, and the matching state changes only when a success answer is handled. The
 * video claim sends a JSON record, while the two achievement requests write a single 32-bit id as
 * their body. The debug command fills the same daily bonus model without asking the server.
 */
#include "game/commands/lobby/LobbyRewardCommands.hpp"

#include "game/models/communicators/socket/SocketAction.hpp"
#include "game/models/communicators/socket/vo/JsonRequestVos.hpp"
#include "game/models/gameItemsSpec/ItemSpecRecords.hpp"
#include "game/models/profile/ProfileModel.hpp"
#include "game/models/user/UserRecords.hpp"
#include "platform/runtime/Log.hpp"

namespace mrv {

namespace {

// Entries that are not objects are skipped, so the result can be shorter than the list. Both
// callers test for an array first, because an empty result would otherwise be passed on as the
// server's list.
std::vector<std::shared_ptr<const UserAchievementVo>> achievementRecords(const Json& list) {
    std::vector<std::shared_ptr<const UserAchievementVo>> records;
    if (!list.is_array()) return records;
    for (const Json& entry : list)
        if (entry.is_object()) records.push_back(std::make_shared<const UserAchievementVo>(entry));
    return records;
}

} // namespace

void AddSilverForRewardedVideoCommand::execute() {
    if (GameAnalyticsService* analytics = gameAnalyticsService.get();
        analytics && analytics->enabled() && analytics->initialized()) {
        // Analytics is optional to the claim: an exception is logged here and the request below
        // still goes out.
        try {
            const ProfileModel* profile = userModel->currentProfileImmutable();
            analytics->addDesignEvent("Rewarded:profile_" + std::to_string(profile ? profile->id() : -1));
        } catch (const std::exception& e) {
            log("AddSilverForRewardedVideoCommand", "Failed to log rewarded video to GameAnalytics! {}", e.what());
        }
    }
    // The record is shared between requests, so both fields are assigned on every run; otherwise
    // the last claim's reward would be sent again.
    auto& vo = *communicatorVoPoolFactory->singleton<VideoRewardVo>();
    vo.hash = rewardHash(userModel->id(), userModel->accountId());
    vo.reward = adsModel ? adsModel->reward() : 0;
    // The reward picks the action: 50 sends the finished-game claim, while 0, also used when there
    // is no ads model, sends the plain video claim.
    sendJsonRequest(vo.reward > 0 ? SocketAction::GAME_FINISHED_VIDEO_REWARD.id() : SocketAction::VIDEO_REWARD.id(),
                    vo.json());
}

void GetShareRewardCommand::execute() { sendRequest(SocketAction::SHARE_REWARD.id()); }

void UpdateShareRewardFlagCommand::handleSuccessResult() { userModel->setShareRewardReceived(true); }

void HandleDailyBonusResponseCommand::handleSuccessResult() {
    JsonReader answer(responseData());
    std::vector<DailyBonusUnitSpecVo> list;
    const Json& prizes = answer.at("dailyPrizes");
    // If the prizes are not an array, the model is still populated with the day and an empty list.
    if (prizes.is_array())
        for (const Json& prize : prizes)
            if (prize.is_object()) list.emplace_back(prize);
    dailyBonusModel->populate(answer.int32("bonusDay"), std::move(list));
}

std::vector<DailyBonusUnitSpecVo> DebugHandleDailyBonusResponseCommand::debugTable() {
    return {{1, 100, 0}, {2, 200, 0}, {3, 300, 0}, {4, 0, 5}, {5, 400, 0}, {6, 500, 0}, {7, 0, 10}};
}

void DebugHandleDailyBonusResponseCommand::execute() {
    // An injected generator takes precedence over the command's own. nextInt(7) yields 0 to 6, so
    // the day is 1 to 7 and has an entry in the fixed week.
    Random& r = random ? *random : own_;
    dailyBonusModel->populate(1 + int(r.nextInt(7)), debugTable());
}

void UnlockUserAchievementCommand::execute() {
    // The id is copied to a local so that the writer captures the number and not the command.
    const std::int32_t achievement = *id;
    sendBody(SocketAction::UNLOCK_ACHIEVEMENT.id(), [achievement](ByteArrayEx& out) { out.writeInt32(achievement); });
}

void AchievementGetRewardCommand::execute() {
    const std::int32_t achievement = *id;
    sendBody(SocketAction::ACHIEVEMENT_GET_REWARD.id(),
             [achievement](ByteArrayEx& out) { out.writeInt32(achievement); });
}

void HandleAchievementsUpdateResponseCommand::handleSuccessResult() {
    const Json& list = JsonReader(responseData()).at("achievements");
    if (!list.is_array()) return;
    // The server's values go in first, and the hardcoded achievements' progress is updated on top
    // of them.
    userModel->updateAchievements(achievementRecords(list));
    userModel->updateProgressForHardcodedAchievements();
}

void HandleCreateAchievementsResponseCommand::handleSuccessResult() {
    const Json& list = JsonReader(responseData()).child("user").at("achievements");
    // Without this test an answer lacking the list would replace the user's achievements with
    // none.
    if (!list.is_array()) return;
    userModel->createAchievements(achievementRecords(list));
}

void UnlockPlatformAchievementsCommand::execute() {
    if (!gameServicesModel || !gameServicesModel->enabled()) {
        log("UnlockPlatformAchievementsCommand", "IGameServicesModel is disabled!");
        return;
    }
    std::vector<std::string> ids;
    // Only unlocked achievements whose spec names a platform id are collected; the list may be
    // empty and is passed on all the same.
    for (const auto& achievement : userModel->achievementListImmutable())
        if (achievement && achievement->isUnlocked() && achievement->spec() &&
            !achievement->spec()->googleAchId().empty())
            ids.push_back(achievement->spec()->googleAchId());
    gameServicesModel->unlockAchievementList(ids);
}

} // namespace mrv
