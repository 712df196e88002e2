/*
 * Replaces the permission, network, ads, games and share platforms with objects whose state is
 * public. Code under test calls the overridden methods, which log or store what they got; the test
 * reads that back, sets the state to be reported, and calls the stored callbacks or listeners
 * itself. Nothing is answered on its own.
 */
#pragma once
// Recording stand-ins for the phone's platforms: each records the calls it gets and lets a test play the
// platform's reports.

#include "platform/phone/PhoneServices.hpp"

#include <functional>
#include <string>
#include <vector>

namespace mrv::test {

class FakePermissions final : public PermissionPlatform {
public:
    int current = DENIED;
    // Answers still owed, in the order asked. A test calls one with a state to answer it;
    // `current` does not follow and has to be set separately.
    std::vector<std::function<void(int)>> requests;
    int settingsOpened = 0;

    bool available() const override { return true; }
    int state(PermissionKind) const override { return current; }
    void request(PermissionKind, std::function<void(int)> answer) override { requests.push_back(std::move(answer)); }
    void openSettings() override { ++settingsOpened; }
};

class FakeNetworkInfo final : public NetworkInfoPlatform {
public:
    bool isConnected = false;
    // Holds the latest callback only; setting another replaces it.
    std::function<void()> onChange;

    bool supportsChangeReports() const override { return true; }
    bool connected() const override { return isConnected; }
    void setOnChange(std::function<void()> f) override { onChange = std::move(f); }
    // The state changes before the callback runs, so a callback that asks connected() gets the new
    // value. Reporting the same value again still calls it.
    void report(bool connected) {
        isConnected = connected;
        if (onChange) onChange();
    }
};

class FakeAds final : public AdsPlatform {
public:
    // Null until init() is called, and not owned.
    AdsPlatformListener* listener = nullptr;
    std::vector<std::string> calls;
    bool ready = false;
    double placedX = 0, placedY = 0;
    bool placedVisible = false;

    bool available() const override { return true; }
    void init(const std::string&, AdsPlatformListener* l) override { listener = l; }
    void initBanner(const std::string&, int) override { calls.push_back("initBanner"); }
    void loadBanner() override { calls.push_back("loadBanner"); }
    // Keeps only the last placement and adds nothing to `calls`, so count("placeBanner") stays 0.
    // hideBanner() in turn leaves placedVisible as it was.
    void placeBanner(double x, double y, bool visible) override {
        placedX = x;
        placedY = y;
        placedVisible = visible;
    }
    void hideBanner() override { calls.push_back("hideBanner"); }
    void initInterstitial(const std::string&) override { calls.push_back("initInterstitial"); }
    void loadInterstitial() override { calls.push_back("loadInterstitial"); }
    void showInterstitial() override { calls.push_back("showInterstitial"); }
    void loadRewarded(const std::string&) override { calls.push_back("loadRewarded"); }
    // Set by the test alone; neither loading nor showing a rewarded ad changes it.
    bool rewardedReady() const override { return ready; }
    void showRewarded() override { calls.push_back("showRewarded"); }
    // Matches whole entries, not parts of them.
    int count(const std::string& call) const {
        int n = 0;
        for (auto& c : calls)
            n += c == call;
        return n;
    }
};

class FakeGames final : public GamesPlatform {
public:
    GamesPlatformListener* listener = nullptr;
    std::vector<std::string> calls;
    // signIn() and signOut() are only logged, so the test sets this to play their outcome.
    bool signedInAccount = false;

    bool available() const override { return true; }
    void setUp(const std::string&, GamesPlatformListener* l) override { listener = l; }
    void signInSilently() override { calls.push_back("signInSilently"); }
    void signIn() override { calls.push_back("signIn"); }
    bool hasSignedInAccount() const override { return signedInAccount; }
    void signOut() override { calls.push_back("signOut"); }
    void connect() override { calls.push_back("connect"); }
    void disconnect() override { calls.push_back("disconnect"); }
    void loadAchievements(bool) override { calls.push_back("loadAchievements"); }
    // The id is part of the entry, so a test can check which one was unlocked.
    void unlockAchievement(const std::string& id) override { calls.push_back("unlock:" + id); }
    // Score 120 for id "a" is logged as "score:a=120"; the last argument is not kept.
    void submitScore(const std::string& id, std::int64_t v, const std::string&) override {
        calls.push_back("score:" + id + "=" + std::to_string(v));
    }
    void showLeaderboards() override { calls.push_back("showLeaderboards"); }
    void showAchievements() override { calls.push_back("showAchievements"); }
};

class FakeShare final : public SharePlatform {
public:
    std::vector<std::vector<std::string>> shared;
    bool supported() const override { return true; }
    // One entry per call, holding its texts; the bytes are dropped.
    void share(const std::vector<std::string>& texts, const std::vector<std::uint8_t>&) override {
        shared.push_back(texts);
    }
};

} // namespace mrv::test
