/*
 * Drives the game services, social and analytics models against fake phone services and clocks
 * moved by hand. A call on a model shows up as a text entry in the fake's call list; the test then
 * plays the platform's answer through a finish call and looks at the messages and state that
 * follow. The current platform is global: tests that switch it to Android put it back to Desktop,
 * or later tests would run as on a phone. Mappings have to be in place before the factory creates
 * the model that needs them.
 */
#include "core/factory/AppFactory.hpp"
#include "devkit/gameAnalytics/GameAnalyticsService.hpp"
#include "devkit/gameServices/GameServicesModel.hpp"
#include "devkit/social/SocialModel.hpp"
#include "platform/display/EventDispatcher.hpp"
#include "platform/display/FrameClock.hpp"
#include "platform/runtime/Clock.hpp"
#include "platform/runtime/Platform.hpp"
#include "platform/runtime/Random.hpp"
#include "platform/runtime/WallTimers.hpp"
#include "support/FakePhoneServices.hpp"

#include <gtest/gtest.h>

#include <set>

namespace mrv {
namespace {

// The fake platform and event source are mapped by reference, so they are declared before the
// model and outlive it.
struct NativeGamesFixture : testing::Test {
    test::FakeGameServices platform;
    EventDispatcher appEvents;
    AppFactory factory;
    std::shared_ptr<NativeGameServicesModel> model;
    std::vector<std::string> heard;

    void SetUp() override {
        setCurrentPlatform(PlatformKind::Android);
        factory.mapToValue(typeKey<bool>(), true, "gameServicesModelEnabled");
        factory.mapToValue(typeKey<GameServicesPlatform>(), Value::ref<GameServicesPlatform>(platform));
        factory.mapToValue(typeKey<const EventDispatcher>(), Value::ref<const EventDispatcher>(appEvents), "appEvents");
        model = factory.get<NativeGameServicesModel>();
        // Notes the names of these four messages in the order they arrive, so a test can compare
        // the whole sequence.
        for (auto* t : {&GameServicesModelMessage::SIGN_IN_SUCCESS, &GameServicesModelMessage::SIGN_IN_FAIL,
                        &GameServicesModelMessage::SIGN_OUT_STARTED, &GameServicesModelMessage::SIGN_OUT_SUCCESS})
            model->addMessageListener(*t, [this](IMessage& m) { heard.push_back(std::string(m.type().name())); });
    }
    void TearDown() override {
        model->dispose();
        setCurrentPlatform(PlatformKind::Desktop);
    }
    // Matches whole entries: a call with arguments is counted only when they are part of the text,
    // as in "submitScore kills 12".
    int count(const std::string& call) const {
        return int(std::count(platform.calls.begin(), platform.calls.end(), call));
    }
};

TEST_F(NativeGamesFixture, SignInWaitsForTheForegroundAndIgnoresASecondCall) {
    ASSERT_TRUE(model->initialized());
    // While the app is in the background the request is held and nothing reaches the platform.
    // Activation sends it, once.
    appEvents.dispatch(events::Deactivate);
    model->signIn();
    EXPECT_EQ(count("signInSilently"), 0);
    appEvents.dispatch(events::Activate);
    EXPECT_EQ(count("signInSilently"), 1);
    model->signIn();
    EXPECT_EQ(count("signInSilently"), 1) << "ignored while pending";

    platform.finishSilent(std::nullopt, {"no account", 4});
    EXPECT_EQ(count("signIn"), 1) << "a silent failure goes on to the interactive sign-in";
    // An account alone is not the end of the sign-in: the model connects to games next, then waits
    // for the name and the achievements before it reports success.
    platform.finishSignIn(GameAccount{"acc-1", "a@b", "code", std::nullopt});
    EXPECT_TRUE(model->signedIn());
    EXPECT_EQ(count("connectGames"), 1);
    EXPECT_TRUE(heard.empty()) << "success waits for the name and achievements";
    platform.finishConnect("Nick");
    // The last number tells the two apart: a1 with 0 counts as unlocked, so no call is made for
    // it, while a2 with 1 is sent.
    platform.finishAchievements(0, {{"a1", "First", 0}, {"a2", "Second", 1}});
    EXPECT_EQ(heard, std::vector<std::string>{"SIGN_IN_SUCCESS"});
    EXPECT_EQ(model->userId(), "acc-1");
    EXPECT_EQ(model->nickname(), "Nick");

    model->unlockAchievementList({"a1", "a2", "zz"});
    EXPECT_EQ(count("unlockAchievement a1"), 0) << "already unlocked";
    EXPECT_EQ(count("unlockAchievement a2"), 1);
    model->updateLeaderBoard("kills", 12);
    EXPECT_EQ(count("submitScore kills 12"), 1);
}

TEST_F(NativeGamesFixture, AFailedAchievementLoadStillEndsTheSignIn) {
    model->signIn();
    platform.finishSilent(GameAccount{"acc", std::nullopt, "code", std::nullopt});
    platform.finishConnect("Nick");
    // A negative status with no list still finishes the sign-in as a success. With no achievements
    // loaded, a later unlock request sends nothing to the platform.
    platform.finishAchievements(-1, {}, "network");
    EXPECT_EQ(heard, std::vector<std::string>{"SIGN_IN_SUCCESS"}) << "the lobby waits locked for one answer";
    model->unlockAchievement("a1");
    EXPECT_EQ(count("unlockAchievement a1"), 0);
}

TEST_F(NativeGamesFixture, FailuresClearTheAccountAndSilentSignOutAnswersAtOnce) {
    model->signIn();
    platform.finishSilent(GameAccount{"acc", std::nullopt, "code", std::nullopt});
    // The account was already accepted when the connection failed, so the model has to drop it
    // again: userId is empty, and the reason and code are those of the failure.
    platform.finishConnect(std::nullopt, {"no connection", 7});
    EXPECT_EQ(heard, std::vector<std::string>{"SIGN_IN_FAIL"});
    EXPECT_TRUE(model->signInFailed());
    EXPECT_FALSE(model->userId());
    EXPECT_EQ(model->errorType(), "Error");
    EXPECT_EQ(model->errorReason(), "no connection");
    EXPECT_EQ(model->errorCode(), 7);

    heard.clear();
    platform.signedInAccount = true;
    // The silent form sends both messages during the call and makes no signOut call on the
    // platform, even though an account is signed in there.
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
    // The second request comes at 1.0 s and does not replace the first. At 2.01 s the first has
    // answered, and at 3.01 s the second has too.
    model->signIn();
    frames.advanceTime(1.01);
    EXPECT_EQ(successes, 1);
    frames.advanceTime(1.0);
    EXPECT_EQ(successes, 2);
    // Two reads in a row differ, because the id is made up anew at each call; callers that need a
    // stable one must keep it.
    EXPECT_NE(model->userId(), model->userId());
    EXPECT_EQ(model->nickname()->rfind("Fighter_", 0), 0u);
    model->dispose();
}

TEST(DesktopGameServicesModel, TheAnswerWaitsOnTheRuntimesTimersNotOnFrames) {
    FrameClock frames;
    ManualClock time;
    WallTimers timers(time);
    AppFactory factory;
    factory.mapToValue(typeKey<FrameClock>(), Value::ref(frames));
    // With WallTimers mapped, the two-second wait runs on them even though a FrameClock is mapped
    // as well. An answer is delivered from poll, so each change of time needs a poll after it:
    // nothing at 1999 ms, one success at 2000 ms.
    factory.mapToValue(typeKey<WallTimers>(), Value::ref(timers));
    auto model = factory.get<DesktopGameServicesModel>();
    int successes = 0;
    model->addMessageListener(GameServicesModelMessage::SIGN_IN_SUCCESS, [&](IMessage&) { ++successes; });
    model->signIn();
    frames.advanceTime(5.0);
    timers.poll();
    EXPECT_EQ(successes, 0) << "frames alone do not count";
    time.advanceMs(1999);
    timers.poll();
    EXPECT_EQ(successes, 0);
    time.advanceMs(1);
    timers.poll();
    EXPECT_EQ(successes, 1);
    model->dispose();
}

TEST(DesktopGameServicesModel, MadeUpNamesDrawFromTheInjectedSource) {
    std::vector<std::string> names[2];
    for (auto& list : names) {
        // Each pass builds its own source from the same seed, so both draw the same sequence. The
        // set check guards against a model that returns one fixed name.
        Random random{42};
        AppFactory factory;
        factory.mapToValue(typeKey<Random>(), Value::ref(random));
        auto model = factory.get<DesktopGameServicesModel>();
        for (int i = 0; i < 8; ++i)
            list.push_back(*model->nickname());
    }
    EXPECT_EQ(names[0], names[1]) << "a seeded run makes up the same names";
    EXPECT_NE(std::set<std::string>(names[0].begin(), names[0].end()).size(), 1u);
}

TEST(SocialModel, SharesOnlyWhereASheetExistsAndTheNetworkIsReady) {
    test::FakeSharing sheet;
    AppFactory factory;
    factory.mapToValue(typeKey<bool>(), true, "socialEnabled");
    factory.mapToValue(typeKey<std::string>(), std::string("https://store/x"), "socialStoreLink");
    auto without = factory.get<SocialModel>();
    // With no sharing platform mapped, the calls do nothing but still return the model, so they
    // can be chained.
    without->shareCommon("hi").shareImage({});
    EXPECT_FALSE(without->isSupported());

    factory.mapToValue(typeKey<SharingPlatform>(), Value::ref<SharingPlatform>(sheet));
    // A new model is created after the platform has been mapped; the earlier one was filled
    // without it.
    auto desktop = factory.get<SocialModel>();
    EXPECT_FALSE(sheet.called("setUpSocial ")) << "the social network is set up on phones only";
    desktop->shareImage({}, "");
    desktop->shareCommon();
    EXPECT_EQ(sheet.calls,
              (std::vector<std::string>{"sharePicture https://store/x https://store/x", "shareItems https://store/x "}))
        << "an empty subject becomes the link";

    setCurrentPlatform(PlatformKind::Android);
    factory.mapToValue(typeKey<std::string>(), std::string("fb-app"), "socialFacebookAppId");
    auto phone = factory.get<SocialModel>();
    int completed = 0;
    phone->addMessageListener(SocialModelMessage::SHARE_FACEBOOK_COMPLETE, [&](IMessage&) { ++completed; });
    // Clears what creating the phone model recorded, so the next check sees just the calls made
    // before the network is ready.
    sheet.calls.clear();
    phone->logEventFacebook("early").shareFacebook("t", "d", std::string("https://l"));
    EXPECT_TRUE(sheet.calls.empty()) << "nothing before the network reports ready";
    sheet.ready();
    EXPECT_TRUE(phone->isSupported());
    phone->shareFacebook("quote", "ignored", std::string("https://l"));
    // A cancelled share sends no completion message, so two shares add up to one completion.
    sheet.finishShare(ShareOutcome::Cancelled);
    phone->shareFacebook("quote", "ignored", std::string("https://l"));
    sheet.finishShare(ShareOutcome::Done);
    EXPECT_EQ(completed, 1);
    phone->logEventFacebook("round", Json{{"map", 3}}, 2);
    EXPECT_TRUE(sheet.called("logSocialEvent round 2 map=3"));
    phone->dispose();
    setCurrentPlatform(PlatformKind::Desktop);
}

// Initialisation depends on two things, tried in turn on separate services: desktop stays off,
// Android without the flag stays off, and Android with the flag starts. initialize returns the
// service, and a second call leaves it initialised.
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
