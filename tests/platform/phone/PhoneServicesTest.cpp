/*
 * Exercises the phone services in two forms: the unavailable ones, which answer through a
 * TaskQueue that the test drains by hand, and the fakes, which hold a completion until the test
 * plays the platform. In the first test control goes from the call to the queue to the callback,
 * so nothing may arrive before the drain. In the second, the finish and answer calls stand for the
 * platform's reply.
 */
#include "platform/phone/PhoneServices.hpp"
#include "support/FakePhoneServices.hpp"

#include <gtest/gtest.h>

namespace mrv {
namespace {

TEST(UnavailablePhoneServices, AnswerLaterSoThatNoCallerWaitsForEver) {
    TaskQueue events;
    PhoneServices phone = makeUnavailablePhoneServices(events);
    std::vector<std::string> heard;
    phone.ads->setReports({.onFailed = [&](AdKind kind, int code) {
        heard.push_back("ad failed " + std::to_string(static_cast<int>(kind)) + " " + std::to_string(code));
    }});
    phone.ads->loadRewarded("unit");
    phone.ads->showInterstitial();
    phone.gameServices->signInSilently([&](std::optional<GameAccount> account, const GameServicesFailure& f) {
        heard.push_back(account ? "signed in" : "sign-in failed: " + f.message);
    });
    phone.gameServices->signOut([&](bool ok, const GameServicesFailure&) { heard.push_back(ok ? "out" : "?"); });
    phone.permissions->request(Permission::Storage, [&](int s) { heard.push_back("state " + std::to_string(s)); });
    phone.sharing->shareLink("q", std::nullopt, [&](ShareOutcome o, const std::string&) {
        heard.push_back(o == ShareOutcome::Error ? "share error" : "share ?");
    });
    EXPECT_TRUE(heard.empty()) << "nothing is reported inside the call";
    events.drain();
    // The order is that of the calls above. An ad failure carries its kind as a number, 2 for the
    // rewarded load and 1 for the interstitial, with code -1. Signing out still succeeds, as there
    // is no account to leave.
    EXPECT_EQ(heard, (std::vector<std::string>{"ad failed 2 -1", "ad failed 1 -1",
                                               std::string("sign-in failed: ") + kGameServicesUnavailable, "out",
                                               "state 3", "share error"}));

    EXPECT_FALSE(phone.ads->available());
    EXPECT_FALSE(phone.ads->rewardedReady());
    EXPECT_FALSE(phone.gameServices->hasSignedInAccount());
    EXPECT_FALSE(phone.sharing->shareSheetSupported());
    EXPECT_FALSE(phone.notifications->schedule({1, "t", "b", 1000}));
    EXPECT_FALSE(phone.attribution->start({"token"}));
    EXPECT_FALSE(phone.push->start("app"));
    EXPECT_FALSE(phone.networkInfo->supported());
    // The refusals above are told by return value alone; a queued report here would make the
    // caller hear of them twice.
    EXPECT_TRUE(events.empty());
}

TEST(FakePhoneServices, RecordCallsAndPlayThePlatformSide) {
    test::FakeGameServices games;
    std::optional<std::string> id;
    games.signInSilently([&](std::optional<GameAccount> a, const GameServicesFailure&) {
        if (a) id = a->accountId;
    });
    games.submitScore("board", 42, "");
    // Completes the sign-in asked for before the score was submitted, so the pending callback has
    // to outlive other calls.
    games.finishSilent(GameAccount{"acc-1"});
    EXPECT_EQ(id, "acc-1");
    EXPECT_EQ(games.calls, (std::vector<std::string>{"signInSilently", "submitScore board 42"}));
    games.finishSilent(GameAccount{"again"});
    EXPECT_EQ(id, "acc-1") << "a completion is delivered once";

    test::FakePermissions permissions;
    int state = -1;
    permissions.request(Permission::Storage, [&](int s) { state = s; });
    permissions.answer(7);
    EXPECT_EQ(state, 7) << "raw states outside the enumeration reach the caller";
}

} // namespace
} // namespace mrv
