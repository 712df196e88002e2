#include "core/factory/AppFactory.hpp"
#include "devkit/ads/AdsModel.hpp"
#include "devkit/network/NetworkMonitorModel.hpp"
#include "platform/display/DisplayObjectContainer.hpp"
#include "platform/display/FrameClock.hpp"
#include "platform/display/Stage.hpp"
#include "platform/net/HttpClient.hpp"
#include "platform/runtime/Platform.hpp"
#include "platform/runtime/Runtime.hpp"
#include "platform/text/TextField.hpp"
#include "support/FakePhoneServices.hpp"
#include "support/LoopbackHttpServer.hpp"
#include "support/Pump.hpp"

#include <gtest/gtest.h>

namespace mrv {
namespace {

// Adds one listener per given type, each appending the type's name to out, so a test can compare
// order and repeats in a single list. The listeners hold a reference to out, which must therefore
// outlive any message the dispatcher still sends.
std::vector<std::string>* recordAll(const MessageDispatcher& d, std::vector<std::string>& out,
                                    std::initializer_list<const MessageType*> types) {
    for (auto* t : types)
        d.addMessageListener(*t, [&out](IMessage& m) { out.push_back(std::string(m.type().name())); });
    return &out;
}

TEST(NetworkMonitorModel, DesktopWithoutAddressStaysOfflineAndForcingAnnouncesAlways) {
    AppFactory factory;
    auto monitor = factory.get<NetworkMonitorModel>();
    EXPECT_FALSE(monitor->online());
    std::vector<std::string> heard;
    recordAll(*monitor, heard, {&NetworkMonitorModelMessage::ONLINE, &NetworkMonitorModelMessage::OFFLINE});
    // Forcing skips the comparison with the current state: false on a monitor that is already
    // offline is still announced, and so is the second true.
    monitor->setForceStatusChange(false).setForceStatusChange(true).setForceStatusChange(true);
    EXPECT_EQ(heard, (std::vector<std::string>{"OFFLINE", "ONLINE", "ONLINE"}));
}

TEST(NetworkMonitorModel, DesktopTurnsOnlineAtTheFirstAnsweredPoll) {
    test::LoopbackHttpServer server([](const test::HttpTestRequest&) { return test::HttpTestResponse{}; });
    // The factory gets references to http and frames, so both are declared before it and are
    // destroyed after it.
    HttpClient http(UrlPolicy{std::filesystem::temp_directory_path()});
    FrameClock frames;
    AppFactory factory;
    factory.mapToValue(typeKey<std::string>(), server.url("/alive"), "networkMonitorURL");
    factory.mapToValue(typeKey<HttpClient>(), Value::ref(http));
    factory.mapToValue(typeKey<FrameClock>(), Value::ref(frames));
    auto monitor = factory.get<NetworkMonitorModel>();
    EXPECT_FALSE(monitor->online()) << "false until the first answer";
    std::vector<std::string> heard;
    recordAll(*monitor, heard, {&NetworkMonitorModelMessage::ONLINE, &NetworkMonitorModelMessage::OFFLINE});
    // Each round has to do both steps: the clock gives the monitor its time, and http.poll() moves
    // the request on until its answer is delivered.
    ASSERT_TRUE(test::pumpUntil([&] { return monitor->online(); },
                                [&] {
                                    frames.advanceTime(0.016);
                                    http.poll();
                                }));
    EXPECT_EQ(heard, std::vector<std::string>{"ONLINE"});
    monitor->dispose();
}

TEST(NetworkMonitorModel, PhoneFollowsTheNetworkReports) {
    // The platform kind is shared by the whole process, so the last line puts Desktop back for the
    // tests that follow. The checks here are EXPECTs, which do not leave the test early on
    // failure.
    setCurrentPlatform(PlatformKind::Android);
    test::FakeNetworkInfo info;
    info.isConnected = true;
    AppFactory factory;
    // The explicit template argument maps the fake under the interface type, the key the mapping
    // is made for, and not under FakeNetworkInfo.
    factory.mapToValue(typeKey<NetworkInfoPlatform>(), Value::ref<NetworkInfoPlatform>(info));
    auto monitor = factory.get<NetworkMonitorModel>();
    EXPECT_TRUE(monitor->online());
    std::vector<std::string> heard;
    recordAll(*monitor, heard, {&NetworkMonitorModelMessage::ONLINE, &NetworkMonitorModelMessage::OFFLINE});
    // The monitor is already online, so this report is swallowed; the false after it is a change
    // and gives the one OFFLINE.
    info.setConnected(true);
    info.setConnected(false);
    EXPECT_EQ(heard, std::vector<std::string>{"OFFLINE"}) << "only changes are announced";
    monitor->dispose();
    // After dispose the fake must hold no callback, or a later report would reach a monitor that
    // has been taken down.
    EXPECT_FALSE(info.changed);
    setCurrentPlatform(PlatformKind::Desktop);
}

// Shared setup for the ads tests. The fake platform is declared first and so outlives the factory,
// which holds just a reference to it.
struct AdsFixture : testing::Test {
    test::FakeAds platform;
    AppFactory factory;
    std::shared_ptr<NetworkMonitorModel> monitor;
    std::vector<std::string> heard;

    // Builds the ads model on top of a monitor the test can steer. The mappings must stand before
    // the model is requested. Recording starts after that, so messages sent while the model is
    // being built would not appear in heard.
    std::shared_ptr<NativeAdmobAdsModel> make(bool online = true) {
        monitor = factory.get<NetworkMonitorModel>();
        // Forced before the ads model exists, so the model finds itself online from the start and
        // not through a message.
        if (online) monitor->setForceStatusChange(true);
        // Maps this very monitor, so that a status the test forces later reaches the ads model.
        factory.mapObject<const NetworkMonitorModel>(monitor);
        factory.mapToValue(typeKey<AdsPlatform>(), Value::ref<AdsPlatform>(platform));
        factory.mapToValue(typeKey<bool>(), true, "bannerEnabled");
        factory.mapToValue(typeKey<bool>(), true, "interEnabled");
        auto ads = factory.get<NativeAdmobAdsModel>();
        recordAll(*ads, heard,
                  {&AdsModelMessage::BANNER_SHOWN, &AdsModelMessage::BANNER_HIDDEN, &AdsModelMessage::REWARDED_SHOWN,
                   &AdsModelMessage::REWARDED_HIDDEN, &AdsModelMessage::REWARDED_COMPLETE,
                   &AdsModelMessage::INTERSTITIAL_SHOWN, &AdsModelMessage::INTERSTITIAL_HIDDEN});
        return ads;
    }
};

TEST_F(AdsFixture, InterstitialFlagIsSetOnlyWhenOneIsShown) {
    auto ads = make();
    EXPECT_EQ(platform.count("loadInterstitial"), 1) << "online at start: loaded at once";
    // The load has been requested but nothing has arrived: the call must neither set the flag nor
    // reach the platform.
    ads->showInterstitial();
    EXPECT_FALSE(ads->isShowingInterstitial());
    EXPECT_EQ(platform.count("showInterstitial"), 0);
    platform.loaded(AdKind::Interstitial);
    ads->showInterstitial();
    EXPECT_TRUE(ads->isShowingInterstitial());
    platform.closed(AdKind::Interstitial);
    EXPECT_FALSE(ads->isShowingInterstitial());
    EXPECT_EQ(platform.count("loadInterstitial"), 2) << "the next one loads on close";
    EXPECT_EQ(heard, (std::vector<std::string>{"INTERSTITIAL_SHOWN", "INTERSTITIAL_HIDDEN"}));
}

TEST_F(AdsFixture, OfflineStartLoadsTheFirstInterstitialAtTheFirstOnline) {
    auto ads = make(false);
    EXPECT_EQ(platform.count("loadInterstitial"), 0);
    monitor->setForceStatusChange(true);
    // A forced status is announced again even when unchanged, so the model hears ONLINE twice
    // here; the count of 1 shows that the second one starts no further load.
    monitor->setForceStatusChange(true);
    EXPECT_EQ(platform.count("loadInterstitial"), 1);
}

TEST_F(AdsFixture, RewardedVideoLoadsOnDemandAndEveryEndReleasesTheVideo) {
    auto ads = make();
    // Neither request finds a video, so each asks for a load, and the showing flag is already set
    // while the model waits.
    ads->showRewarded(0).showRewarded(250);
    EXPECT_EQ(platform.count("loadRewarded "), 2);
    EXPECT_TRUE(ads->isShowingVideo());
    // Set before the load is reported, because that report makes the model show the video. Two
    // requests still lead to one showing.
    platform.ready = true;
    platform.loaded(AdKind::Rewarded);
    EXPECT_EQ(platform.count("showRewarded"), 1);
    EXPECT_EQ(ads->reward(), 250) << "the latest request's reward";
    platform.videoStarted();
    platform.reward("silver", 1);
    EXPECT_FALSE(ads->isShowingVideo());
    ads->showRewarded(0);
    // A failed load clears the flag as well, but adds no message: heard still holds just the three
    // from the first video.
    platform.failed(AdKind::Rewarded, 3);
    EXPECT_FALSE(ads->isShowingVideo());
    EXPECT_EQ(heard, (std::vector<std::string>{"REWARDED_SHOWN", "REWARDED_COMPLETE", "REWARDED_HIDDEN"}));
}

TEST_F(AdsFixture, BannerPlacementAndLateArrival) {
    auto ads = make();
    ads->showBanner().hideBanner();
    // Emptied so that the last call checked below must come from the banner's arrival, not from
    // the earlier hideBanner.
    platform.calls.clear();
    platform.loaded(AdKind::Banner);
    EXPECT_EQ(platform.calls.back(), "hideBanner") << "a banner that arrives after hideBanner stays hidden";
    ads->showBanner();
    // A size of 0 by 0 selects the fallback: the default height and the full design width, with
    // the bar resting on the bottom edge.
    platform.bannerSize(0, 0);
    const BannerPlacement& p = ads->bannerPlacement();
    EXPECT_DOUBLE_EQ(p.barHeight, NativeAdmobAdsModel::DEFAULT_BANNER_HEIGHT);
    EXPECT_DOUBLE_EQ(p.barWidth, Runtime::DesignWidth);
    EXPECT_DOUBLE_EQ(p.y, Runtime::DesignHeight - 70);
    EXPECT_EQ(platform.calls.back(), "showBanner");
    // A real size replaces the fallback, and the bar is centred by splitting the width left over
    // beside its 320 evenly.
    platform.bannerSize(320, 50);
    EXPECT_DOUBLE_EQ(ads->bannerPlacement().x, (Runtime::DesignWidth - 320) / 2);
}

TEST_F(AdsFixture, TheBannerPlaceholderIsABlackBarLabelledBannerAd) {
    RuntimeOptions options;
    options.headless = true;
    Runtime runtime(options);
    factory.mapToValue(typeKey<Runtime>(), Value::ref(runtime), "nativeStage");
    auto ads = make();
    const DisplayObjectContainer* placeholder = nullptr;
    const TextField* label = nullptr;
    // Looks for a direct child of the stage that itself contains the label; the text identifies
    // the placeholder, as the model hands out no pointer to it.
    for (const auto& child : runtime.stage().children())
        if (auto* c = dynamic_cast<const DisplayObjectContainer*>(child.get()))
            for (const auto& inner : c->children())
                if (auto* t = dynamic_cast<const TextField*>(inner.get()); t && t->text() == "Banner Ad") {
                    placeholder = c;
                    label = t;
                }
    // An ASSERT, because the lines below dereference both pointers.
    ASSERT_TRUE(placeholder && label) << "the placeholder on top of the native stage";
    EXPECT_FALSE(placeholder->visible()) << "hidden at start";
    EXPECT_EQ(label->format().color, 0xFFFFFFu);
    EXPECT_DOUBLE_EQ(label->format().size, 24);
    EXPECT_EQ(label->format().horizontalAlign, HAlign::Left);
    EXPECT_DOUBLE_EQ(label->x(), 20);

    ads->showBanner();
    platform.bannerSize(320, 50);
    EXPECT_TRUE(placeholder->visible());
    EXPECT_DOUBLE_EQ(placeholder->y(), Runtime::DesignHeight - 50);
    EXPECT_DOUBLE_EQ(label->y(), (50 - label->textHeight()) / 2) << "centred in the bar";
    ads->hideBanner();
    EXPECT_FALSE(placeholder->visible());
    // The runtime is local to this test and is gone before the fixture's members, so the model is
    // taken down while the stage still exists.
    ads->dispose();
}

TEST(DesktopAdsModel, DoesNothing) {
    DesktopAdsModel ads;
    // The calls can be chained and leave no trace: even the reward of 5 is not kept.
    ads.showInterstitial().showRewarded(5).showBanner();
    EXPECT_FALSE(ads.isShowingInterstitial() || ads.isShowingVideo() || ads.bannerIsEnabled());
    EXPECT_EQ(ads.reward(), 0);
}

} // namespace
} // namespace mrv
