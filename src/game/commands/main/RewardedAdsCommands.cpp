/*
 * Turns a request for a rewarded video into a charge on the video limit, a call to the ads
 * platform and a save of the limit. The double-reward command only works out the round's silver
 * and passes it on as the "reward" parameter; the debug command charges and saves in the same way
 * without the ads platform. The reward value decides whether the limit can refuse a request.
 */
#include "game/commands/main/RewardedAdsCommands.hpp"

#include "devkit/ads/AdsModel.hpp"
#include "game/commands/main/VideoLimitSnapshotCommands.hpp"
#include "game/models/app/AppModel.hpp"
#include "game/models/room/WorldRoomModel.hpp"
#include "game/models/room/user/ConditionModel.hpp"
#include "game/models/room/user/RoomUserModel.hpp"
#include "game/models/user/UserModel.hpp"
#include "game/models/videoLimit/VideoLimitModel.hpp"
#include "platform/runtime/Log.hpp"

namespace mrv {

namespace {

constexpr const char* kOwner = "ShowAdsRewardedCommand";

void logLimit(const VideoLimitModel& limit) {
    logcmd(kOwner, "Video count available: {}", limit.videoCountAvailable());
    logcmd(kOwner, "Seconds until next video: {}", limit.secondsUntilNextVideoAvailable());
}

} // namespace

void ShowAdsRewardedCommand::execute() {
    // Copied first: the snapshot command below runs on the same mapper and may inject this one again.
    AdsModel* ads = adsModel.get();
    VideoLimitModel& limit = *videoLimitModel;
    AppModel& app = *appModel;
    const int rewardValue = *reward;
    ICommandMapper& mapper = *commandMapper;
    // Without a platform that shows rewarded videos no answer would ever release the lock taken for the video.
    if (!ads || dynamic_cast<DesktopAdsModel*>(ads)) {
        logcmd(kOwner, "Rewarded videos are not available here.");
        app.setLocked(false);
        return;
    }
    // Only a request with reward 0 is held to the limit: with no videos left, reward 0 is refused,
    // while reward 80 still reaches consumeVideo and showRewarded.
    if (limit.videoCountAvailable() == 0 && rewardValue == 0) {
        logcmd(kOwner, "Cannot show hint: video limit reached.");
    } else {
        logcmd(kOwner, "Showing video!!!");
        limit.consumeVideo();
        ads->showRewarded(rewardValue);
    }
    logLimit(limit);
    mapper.executeCommand(classKey<SaveVideoLimitSnapshotCommand>());
}

void ShowDoubleRewardAdCommand::execute() {
    int silver = 0;
    if (const RoomUserModel* player = worldRoomModel->getPlayerByIdImmutable(userModel->id())) {
        const ConditionModel& condition = player->conditionModelImmutable();
        // With 30 silver from the round and 50 for completing it, the reward is 80. A player not
        // found in the room leaves 0, which ShowAdsRewardedCommand then checks against the limit.
        silver = condition.silverDuringRound() + condition.silverForRoundComplete();
    }
    commandMapper->execute<ShowAdsRewardedCommand>(Json{{"reward", silver}});
}

void DebugShowAdsRewardedCommand::execute() {
    VideoLimitModel& limit = *videoLimitModel;
    ICommandMapper& mapper = *commandMapper;
    if (limit.videoCountAvailable() == 0)
        logcmd(kOwner, "Cannot show hint: video limit reached.");
    else
        limit.consumeVideo();
    logLimit(limit);
    mapper.executeCommand(classKey<SaveVideoLimitSnapshotCommand>());
}

} // namespace mrv
