// The real application as it runs on a phone, with a stand-in for the phone's ads: after a round the summary's
// double reward asks for a rewarded video worth the silver the player earned, with the app locked until the video
// shows.
#include "devkit/ads/AdsModel.hpp"
#include "game/contexts/MainContext.hpp"
#include "game/contexts/game/GameContext.hpp"
#include "game/engine/Engine.hpp"
#include "game/enums/Mod.hpp"
#include "game/models/app/AppModel.hpp"
#include "game/models/gameItemsSpec/GameItemsSpecModel.hpp"
#include "game/models/resources/ResourceModels.hpp"
#include "game/models/room/RoomRecords.hpp"
#include "game/models/room/WorldRoomModel.hpp"
#include "game/models/room/lobby/LobbyRoomModel.hpp"
#include "game/models/room/user/ConditionModel.hpp"
#include "game/models/room/user/RoomUserModel.hpp"
#include "game/models/settings/SettingsModel.hpp"
#include "game/models/user/UserModel.hpp"
#include "game/views/mediators/inGameUI/InGameViewMessages.hpp"
#include "platform/runtime/Platform.hpp"
#include "support/AppFixture.hpp"
#include "support/FakePhoneServices.hpp"

#include <gtest/gtest.h>

#include <algorithm>

namespace mrv {
namespace {

// Launches the application as an Android one with fake ads, builds a one-player round without a
// server, gives the player silver and sends the double reward message. The test then plays the ad
// service's part step by step: the request must load one video and lock the app, the loaded video
// must be shown, and its start must release the lock. The platform and the fake ads have to be in
// place before the launch, because the ads model is made from them.
class DoubleReward : public test::AppFixture {
protected:
    void SetUp() override {
        if (!assetsBuilt("levels/warehouse/phys.json")) GTEST_SKIP() << "the asset build is off";
        makeDriver();
        setCurrentPlatform(PlatformKind::Android);
        // The phone's ads, handed to the game's factories when it launches.
        auto fake = std::make_unique<test::FakeAds>();
        // The raw pointer is taken before the move: the phone services own the fake from then on,
        // and the test goes on steering it through this pointer.
        ads = fake.get();
        driver->application().phone().ads = std::move(fake);
        startToLobby();
        // A failed ASSERT inside startToLobby() leaves only that function, so the set-up has to
        // stop here itself.
        if (HasFatalFailure()) return;
        user = driver->game().contextFactory().get<IUserModel>();
    }
    void TearDown() override {
        // The platform outlives the fixture, so it is put back for the tests that follow.
        setCurrentPlatform(PlatformKind::Desktop);
        test::AppFixture::TearDown();
    }

    test::FakeAds* ads = nullptr;
    std::shared_ptr<UserModel> user;
};

TEST_F(DoubleReward, TheSummaryAsksForAVideoWorthTheRoundsSilver) {
    app->setSelectedMod(&Mod::ARENA_SP);
    driver->game().contextFactory().get<ILobbyRoomModel>()->setMapId(1);
    app->setCurrentMapId(1);
    // The room's data is set only once the level's assets are loaded.
    ASSERT_TRUE(waitFor(
        [&] {
            GameContext* g = game();
            return g && g->levelResourcesModel() && g->levelResourcesModel()->assetsBundle();
        },
        60));
    auto& room = const_cast<WorldRoomModel&>(game()->worldRoomModelImmutable());
    room.setSelectedMod(&Mod::ARENA_SP);
    Json me{{"id", user->id()}, {"nickname", "me"}, {"team", 0},
            {"health", 100},    {"maxHealth", 100}, {"transform", {{"x", 200}, {"y", 600}}}};
    room.setData(WorldRoomVo(Json{
                     {"id", 1}, {"mapId", 1}, {"gameType", 1}, {"maxUserCount", 6}, {"roomUsers", Json::array({me})}}),
                 user->id());
    ASSERT_TRUE(game()->running());
    std::shared_ptr<RoomUserModel> player = room.getPlayerById(user->id());
    ASSERT_TRUE(player);
    ConditionModel& condition = player->conditionModel();
    condition.setSilver(condition.silver() + 40, true);
    // The expected reward is read from the model, not fixed at 40, because the payment for
    // completing the round counts too.
    const int earned = condition.silverDuringRound() + condition.silverForRoundComplete();
    ASSERT_GT(earned, 0);
    // Starting unlocked also means that the lock checked below comes from the video request.
    app->setLocked(false); // no server answers the synthetic room's requests

    Message pressed(RoundInfoViewMessage::DOUBLE_REWARD, {}, true, game());
    game()->tryToExecuteCommand(pressed);
    auto* adsModel = dynamic_cast<NativeAdmobAdsModel*>(
        driver->game().contextFactory().getInstance(typeKey<IAdsModel>()).get<IAdsModel>().get());
    ASSERT_NE(adsModel, nullptr) << "the phone's configuration makes the phone's ads model";
    EXPECT_EQ(adsModel->reward(), earned) << "the video doubles what the round paid";
    EXPECT_TRUE(adsModel->isShowingVideo());
    // Matches by prefix, so whatever follows the call's name in the record does not matter.
    const auto loads = std::count_if(ads->calls.begin(), ads->calls.end(),
                                     [](const std::string& c) { return c.rfind("loadRewarded", 0) == 0; });
    EXPECT_EQ(loads, 1) << "no video was ready: one is loaded for the request";
    EXPECT_TRUE(app->locked()) << "the app waits for the video";

    // The fake reports itself ready before it announces the load, so a video is available when the
    // model reacts by showing it.
    ads->ready = true;
    ads->loaded(AdKind::Rewarded);
    EXPECT_EQ(ads->count("showRewarded"), 1u);
    ads->videoStarted();
    driver->frames(2);
    EXPECT_FALSE(app->locked()) << "the video on screen releases the lock";
}

} // namespace
} // namespace mrv
