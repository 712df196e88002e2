#include "core/factory/AppFactory.hpp"
#include "devkit/gameAnalytics/GameAnalyticsService.hpp"
#include "devkit/gameServices/GameServicesModel.hpp"
#include "devkit/social/SocialModel.hpp"
#include "platform/display/EventDispatcher.hpp"
#include "platform/display/FrameClock.hpp"
#include "platform/runtime/Platform.hpp"
#include "support/PhoneFakes.hpp"

#include <gtest/gtest.h>

namespace mrv {
namespace {

struct NativeGamesFixture : testing::Test {
    test::FakeGames platform;
    EventDispatcher appEvents;
    AppFactory factory;
    std::shared_ptr<NativeGameServicesModel> model;
    std::vector<std::string> heard;

    void SetUp() override {
        setCurrentPlatform(PlatformKind::Android);
        factory.mapToValue(typeKey<bool>(), true, "gameServicesModelEnabled");
        factory.mapToValue(typeKey<GamesPlatform>(), Value::ref<GamesPlatform>(platform));
        factory.mapToValue(typeKey<const EventDispatcher>(), Value::ref<const EventDispatcher>(appEvents), "appEvents");
        model = factory.get<NativeGameServicesModel>();
        for (auto* t : {&GameServicesModelMessage::SIGN_IN_SUCCESS, &GameServicesModelMessage::SIGN_IN_FAIL,
                        &GameServicesModelMessage::SIGN_OUT_STARTED, &GameServicesModelMessage::SIGN_OUT_SUCCESS})
            model->addMessageListener(*t, [this](IMessage& m) { heard.push_back(std::string(m.type().name())); });
    }
    void TearDown() override {
        model->dispose();
        setCurrentPlatform(PlatformKind::Desktop);
    }
    GamesPlatformListener& reports() { return *platform.listener; }
    int count(const std::string& call) const {
        return int(std::count(platform.calls.begin(), platform.calls.end(), call));
    }
};

TEST_F(NativeGamesFixture, SignInWaitsForTheForegroundAndIgnoresASecondCall) {
    ASSERT_TRUE(model->initialized());
    appEvents.dispatch(events::Deactivate);
    model->signIn();
    EXPECT_EQ(count("signInSilently"), 0);
    appEvents.dispatch(events::Activate);
    EXPECT_EQ(count("signInSilently"), 1);
    model->signIn();
    EXPECT_EQ(count("signInSilently"), 1) << "ignored while pending";

    reports().onSilentSignIn(false, {});
    EXPECT_EQ(count("signIn"), 1) << "a silent failure goes on to the interactive sign-in";
    reports().onSignIn(true, {"acc-1", "a@b", "code"}, "", 0);
    EXPECT_TRUE(model->signedIn());
    EXPECT_EQ(count("connect"), 1);
    EXPECT_TRUE(heard.empty()) << "success waits for the name and achievements";
    reports().onConnected(true, "Nick", "", 0);
    reports().onAchievementsLoaded(0, {{"a1", "First", 0}, {"a2", "Second", 1}}, "");
    EXPECT_EQ(heard, std::vector<std::string>{"SIGN_IN_SUCCESS"});
    EXPECT_EQ(model->userId(), "acc-1");
    EXPECT_EQ(model->nickname(), "Nick");

    model->unlockAchievementList({"a1", "a2", "zz"});
    EXPECT_EQ(count("unlock:a1"), 0) << "already unlocked";
    EXPECT_EQ(count("unlock:a2"), 1);
    model->updateLeaderBoard("kills", 12);
    EXPECT_EQ(count("score:kills=12"), 1);
}

TEST_F(NativeGamesFixture, AFailedAchievementLoadStillEndsTheSignIn) {
    model->signIn();
    reports().onSilentSignIn(true, {"acc", "", "code"});
    reports().onConnected(true, "Nick", "", 0);
    reports().onAchievementsLoaded(-1, {}, "network");
    EXPECT_EQ(heard, std::vector<std::string>{"SIGN_IN_SUCCESS"}) << "the lobby waits locked for one answer";
    model->unlockAchievement("a1");
    EXPECT_EQ(count("unlock:a1"), 0);
}

TEST_F(NativeGamesFixture, FailuresClearTheAccountAndSilentSignOutAnswersAtOnce) {
    model->signIn();
    reports().onSilentSignIn(true, {"acc", "", "code"});
    reports().onConnected(false, "", "no connection", 7);
    EXPECT_EQ(heard, std::vector<std::string>{"SIGN_IN_FAIL"});
    EXPECT_TRUE(model->signInFailed());
    EXPECT_FALSE(model->userId());
    EXPECT_EQ(model->errorType(), "Error");
    EXPECT_EQ(model->errorReason(), "no connection");
    EXPECT_EQ(model->errorCode(), 7);

    heard.clear();
    platform.signedInAccount = true;
    model->signOut(true);
    EXPECT_EQ(heard, (std::vector<std::string>{"SIGN_OUT_STARTED", "SIGN_OUT_SUCCESS"}));
    EXPECT_EQ(count("signOut"), 0);
}

TEST(DesktopGameServicesModel, EachSignInAnswersTwoSecondsLaterWithAFreshAccount) {
    FrameClock frames;
    AppFactory factory;
    factory.mapToValue(typeKey<FrameClock>(), Value::ref(frames));
    auto model = factory.get<DesktopGameServicesModel>();
    int successes = 0;
    model->addMessageListener(GameServicesModelMessage::SIGN_IN_SUCCESS, [&](IMessage&) { ++successes; });
    model->signIn();
    frames.advanceTime(1.0);
    model->signIn();
    frames.advanceTime(1.01);
    EXPECT_EQ(successes, 1);
    frames.advanceTime(1.0);
    EXPECT_EQ(successes, 2);
    EXPECT_NE(model->userId(), model->userId());
    EXPECT_EQ(model->nickname()->rfind("Fighter_", 0), 0u);
    model->dispose();
}

TEST(SocialModel, SharesOnlyWhereASheetExists) {
    test::FakeShare sheet;
    AppFactory factory;
    factory.mapToValue(typeKey<bool>(), true, "socialEnabled");
    factory.mapToValue(typeKey<std::string>(), std::string("https://store/x"), "socialStoreLink");
    auto without = factory.get<SocialModel>();
    without->shareCommon("hi").shareImage({1, 2, 3});
    EXPECT_FALSE(without->isSupported());

    factory.mapToValue(typeKey<SharePlatform>(), Value::ref<SharePlatform>(sheet));
    auto model = factory.get<SocialModel>();
    model->shareImage({1, 2, 3}, "");
    ASSERT_EQ(sheet.shared.size(), 1u);
    EXPECT_EQ(sheet.shared[0].size(), 1u + SocialModel::SHARE_TEXT_SLOTS);
    for (auto& text : sheet.shared[0])
        EXPECT_EQ(text, "https://store/x") << "an empty subject becomes the link";
    model->shareCommon();
    EXPECT_EQ(sheet.shared[1], (std::vector<std::string>{"https://store/x", ""}));
}

TEST(GameAnalyticsService, StartsOnPhonesWhenEnabledAndOnlyOnce) {
    AppFactory factory;
    factory.mapToValue(typeKey<std::string>(), std::string(), "gameAnalytics_androidKey");
    factory.mapToValue(typeKey<std::string>(), std::string(), "gameAnalytics_androidSecret");
    auto desktop = factory.get<GameAnalyticsService>();
    EXPECT_FALSE(desktop->initialize().initialized());
    setCurrentPlatform(PlatformKind::Android);
    EXPECT_FALSE(factory.get<GameAnalyticsService>()->initialize().initialized()) << "absent flag: disabled";
    factory.mapToValue(typeKey<bool>(), true, "gameAnalytics_enabled");
    auto phone = factory.get<GameAnalyticsService>();
    EXPECT_TRUE(phone->initialize().initialize().initialized());
    setCurrentPlatform(PlatformKind::Desktop);
}

} // namespace
} // namespace mrv
