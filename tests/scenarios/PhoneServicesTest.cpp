// The real application hands the phone's services to the models that speak to them: run as a phone, its ads and game
// services models set themselves up on the stand-ins given to the application, a desktop run leaves them alone,
// and with the services' unavailable forms (what a desktop has) a rewarded video asked for by its alias ends with
// the app unlocked. The console's commands that read the user run in the main context too.
#include "core/factory/ClassRegistry.hpp"
#include "devkit/ads/AdsModel.hpp"
#include "game/contexts/MainContext.hpp"
#include "game/engine/Engine.hpp"
#include "game/models/app/AppModel.hpp"
#include "game/models/user/UserModel.hpp"
#include "platform/display/InputEvents.hpp"
#include "platform/runtime/Platform.hpp"
#include "support/AppFixture.hpp"
#include "support/FakePhoneServices.hpp"

#include <gtest/gtest.h>

namespace mrv {
namespace {

class PhoneRun : public test::AppFixture {
protected:
    void TearDown() override {
        setCurrentPlatform(PlatformKind::Desktop);
        test::AppFixture::TearDown();
    }
    /// Makes the driver with stand-ins for the ads and the game services, and starts it into the lobby.
    void startWithFakes(PlatformKind platform) {
        makeDriver();
        auto fakeAds = std::make_unique<test::FakeAds>();
        auto fakeGames = std::make_unique<test::FakeGameServices>();
        ads = fakeAds.get();
        games = fakeGames.get();
        driver->application().phone().ads = std::move(fakeAds);
        driver->application().phone().gameServices = std::move(fakeGames);
        setCurrentPlatform(platform);
        startToLobby();
    }

    test::FakeAds* ads = nullptr;
    test::FakeGameServices* games = nullptr;
};

TEST_F(PhoneRun, APhoneRunSetsItsModelsUpOnTheServicesTheApplicationHolds) {
    if (!assetsBuilt("ui/textures.txt")) GTEST_SKIP() << "the asset build is off";
    startWithFakes(PlatformKind::Android);
    if (HasFatalFailure()) return;
    // As the main context mapped it: asking the model factory would make a second one.
    auto adsModel = driver->game().contextFactory().getInstance(typeKey<IAdsModel>()).get<IAdsModel>();
    EXPECT_NE(dynamic_cast<NativeAdmobAdsModel*>(adsModel.get()), nullptr) << "the phone's configuration";
    EXPECT_TRUE(ads->called("initialize ")) << "the ad network is started with the configured app id";
    EXPECT_TRUE(games->called("setUp")) << "the game services are set up at start-up";

    // A rewarded video through the phone's ads: loaded on request, shown once loaded, and the lock goes on show.
    app->setLocked(true);
    ASSERT_TRUE(driver->game().engine()->mainContext()->executeCommand(
        ClassRegistry::instance().byAlias("ads_rewarded_show"), {}));
    EXPECT_EQ(ads->count("loadRewarded "), 1u);
    ads->ready = true;
    ads->loaded(AdKind::Rewarded);
    EXPECT_EQ(ads->count("showRewarded"), 1u);
    ads->videoStarted();
    driver->frames(2);
    EXPECT_FALSE(app->locked()) << "the video on screen releases the lock";
    ads->closed(AdKind::Rewarded);
    driver->frames(2);
    EXPECT_FALSE(adsModel->isShowingVideo());
}

TEST_F(PhoneRun, ThePhonesBackKeyNeverLeavesTheApp) {
    if (!assetsBuilt("ui/textures.txt")) GTEST_SKIP() << "the asset build is off";
    startWithFakes(PlatformKind::Android);
    if (HasFatalFailure()) return;
    driver->press(keys::Back);
    driver->frames(2);
    EXPECT_FALSE(driver->runtime().isQuitting()) << "the main context keeps the phone from leaving";
}

TEST_F(PhoneRun, ADesktopRunLeavesThemAlone) {
    if (!assetsBuilt("ui/textures.txt")) GTEST_SKIP() << "the asset build is off";
    startWithFakes(PlatformKind::Desktop);
    if (HasFatalFailure()) return;
    EXPECT_EQ(ads->calls, std::vector<std::string>{});
    EXPECT_EQ(games->calls, std::vector<std::string>{});
}

TEST_F(PhoneRun, WithTheUnavailableServicesARewardedVideoEndsUnlocked) {
    if (!assetsBuilt("ui/textures.txt")) GTEST_SKIP() << "the asset build is off";
    makeDriver();
    setCurrentPlatform(PlatformKind::Android);
    startToLobby();
    if (HasFatalFailure()) return;
    app->setLocked(true);
    ASSERT_TRUE(driver->game().engine()->mainContext()->executeCommand(
        ClassRegistry::instance().byAlias("ads_rewarded_show"), {}));
    EXPECT_TRUE(waitFor([&] { return !app->locked(); }, 5)) << "the failed load hides the video and unlocks";
}

TEST_F(PhoneRun, TheConsolesUserCommandsRunInTheMainContext) {
    if (!assetsBuilt("ui/textures.txt")) GTEST_SKIP() << "the asset build is off";
    startWithFakes(PlatformKind::Desktop);
    if (HasFatalFailure()) return;
    driver->game().contextFactory().get<IUserModel>()->setId(7);
    MainContext& main = *driver->game().engine()->mainContext();
    for (const char* alias : {"user_info", "ads_banner_show", "ads_banner_hide"})
        EXPECT_NO_THROW(EXPECT_TRUE(main.executeCommand(ClassRegistry::instance().byAlias(alias), {}))) << alias;
}

} // namespace
} // namespace mrv
