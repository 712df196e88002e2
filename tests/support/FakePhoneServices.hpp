/*
 * Implements the phone-service interfaces in memory, so that code which depends on them runs
 * without a device. A call coming in is written to the fake's own log or kept in its public
 * fields, and a callback passed with it is stored rather than run. The test then plays the answer
 * through the helper methods, so a completion arrives when the test chooses and not inside the
 * original call. Queries such as availability read fields that the test sets beforehand. The logs
 * are separate per object, so they give no order between calls made to two different fakes.
 */
#pragma once
// Recording stand-ins for the phone's services: each keeps the calls it was given, in order, as
// text ("loadRewarded video-unit"), and lets a test play the platform's side by completing
// what is pending or sending a report.

#include "platform/phone/PhoneServices.hpp"

#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace mrv::test {

// Mixed into the fakes as a public base, so a test can ask the fake itself what was called, or
// clear `calls` between two phases. Entries are plain text, so changing the wording of a record
// call changes what tests must look for.
struct CallLog {
    std::vector<std::string> calls;
    void record(std::string call) { calls.push_back(std::move(call)); }
    bool called(const std::string& call) const;
    std::size_t count(const std::string& call) const;
};

class FakeAds final : public AdsPlatform, public CallLog {
public:
    bool isAvailable = true;
    // Set by the test alone: neither loadRewarded nor loaded() touches it, so a test that reports
    // a loaded video must also set this for rewardedReady to agree.
    bool ready = false;
    AdReports reports;

    bool available() const override { return isAvailable; }
    // Replaces the whole set of callbacks and leaves no entry in the log.
    void setReports(AdReports r) override { reports = std::move(r); }
    void initialize(const std::string& appId) override { record("initialize " + appId); }
    void initBanner(const std::string& unitId, int sizeCode) override {
        // Unit "top" with size code 2 is logged as "initBanner top 2".
        record("initBanner " + unitId + " " + std::to_string(sizeCode));
    }
    void loadBanner() override { record("loadBanner"); }
    void placeBanner(double x, double y) override { record("placeBanner " + num(x) + " " + num(y)); }
    void setBannerVisible(bool visible) override { record(visible ? "showBanner" : "hideBanner"); }
    void initInterstitial(const std::string& unitId) override { record("initInterstitial " + unitId); }
    void loadInterstitial() override { record("loadInterstitial"); }
    void showInterstitial() override { record("showInterstitial"); }
    void loadRewarded(const std::string& unitId) override { record("loadRewarded " + unitId); }
    void showRewarded() override { record("showRewarded"); }
    bool rewardedReady() const override { return ready; }

    void loaded(AdKind kind) {
        // Calling an empty std::function throws, so a report nobody listens to is dropped instead.
        // The callback stays in place, and the same report can be sent repeatedly.
        if (reports.onLoaded) reports.onLoaded(kind);
    }
    void failed(AdKind kind, int code) {
        if (reports.onFailed) reports.onFailed(kind, code);
    }
    void closed(AdKind kind) {
        if (reports.onClosed) reports.onClosed(kind);
    }
    void bannerSize(double w, double h) {
        if (reports.onBannerSize) reports.onBannerSize(w, h);
    }
    void videoStarted() {
        if (reports.onVideoStarted) reports.onVideoStarted();
    }
    void videoEnded() {
        if (reports.onVideoEnded) reports.onVideoEnded();
    }
    void reward(const std::string& type, double amount) {
        if (reports.onReward) reports.onReward(type, amount);
    }

private:
    static std::string num(double v);
};

class FakeGameServices final : public GameServicesPlatform, public CallLog {
public:
    bool isAvailable = true;
    bool signedInAccount = false;
    // Empty until setUp is called, which lets a test tell "never configured" from "configured with
    // default values".
    std::optional<GameSignInOptions> options;
    // One slot per kind of call: a second request of the same kind before the first is finished
    // overwrites its callback, and the first caller then gets no answer.
    SignInDone pendingSilent, pendingSignIn;
    Done pendingSignOut;
    Connected pendingConnect;
    AchievementsDone pendingAchievements;

    bool available() const override { return isAvailable; }
    void setUp(const GameSignInOptions& o) override {
        options = o;
        record("setUp");
    }
    void signInSilently(SignInDone done) override {
        record("signInSilently");
        pendingSilent = std::move(done);
    }
    void signIn(SignInDone done) override {
        record("signIn");
        pendingSignIn = std::move(done);
    }
    void signOut(Done done) override {
        record("signOut");
        pendingSignOut = std::move(done);
    }
    bool hasSignedInAccount() const override { return signedInAccount; }
    void connectGames(Connected done) override {
        record("connectGames");
        pendingConnect = std::move(done);
    }
    void disconnectGames() override { record("disconnectGames"); }
    void loadAchievements(bool force, AchievementsDone done) override {
        // A forced load has its own text, so a test can tell whether the caller asked for a
        // refresh.
        record(force ? "loadAchievements force" : "loadAchievements");
        pendingAchievements = std::move(done);
    }
    void unlockAchievement(const std::string& id) override { record("unlockAchievement " + id); }
    void submitScore(const std::string& board, std::int64_t value, const std::string& tag) override {
        // An empty tag adds nothing, not even a space: board "b" with 50 gives "submitScore b 50",
        // and with tag "x" it gives "submitScore b 50 x".
        record("submitScore " + board + " " + std::to_string(value) + (tag.empty() ? "" : " " + tag));
    }
    void showLeaderboards() override { record("showLeaderboards"); }
    void showAchievements() override { record("showAchievements"); }

    /// Completes the pending call (and forgets it), passing an account or a failure.
    void finishSilent(std::optional<GameAccount> account, GameServicesFailure failure = {});
    // The failure has a default, so a successful sign-in can be finished with the account alone.
    void finishSignIn(std::optional<GameAccount> account, GameServicesFailure failure = {});
    void finishSignOut(bool ok);
    void finishConnect(std::optional<std::string> displayName, GameServicesFailure failure = {});
    void finishAchievements(int status, std::vector<PlatformAchievement> list, const std::string& message = {});
};

class FakeSharing final : public SharingPlatform, public CallLog {
public:
    bool sheetSupported = true;
    std::function<void()> onReady;
    std::function<void(const std::string&)> onDeepLink;
    ShareDone pendingShare;
    std::optional<SharedPicture> lastPicture;

    bool shareSheetSupported() const override { return sheetSupported; }
    void shareItems(const std::vector<std::string>& items) override;
    void sharePicture(const SharedPicture& picture, const std::string& link, const std::string& text) override {
        // Kept apart because the log entry holds only the link and the text.
        lastPicture = picture;
        record("sharePicture " + link + " " + text);
    }
    void setUpSocial(const std::string& appId, std::function<void()> ready,
                     std::function<void(const std::string&)> deepLink) override {
        record("setUpSocial " + appId);
        onReady = std::move(ready);
        onDeepLink = std::move(deepLink);
    }
    void shareLink(const std::string& quote, const std::optional<std::string>& url, ShareDone done) override {
        // An absent url is logged as "-", which keeps it distinct from a present but empty one,
        // where the entry ends in a space.
        record("shareLink " + quote + " " + url.value_or("-"));
        pendingShare = std::move(done);
    }
    void logSocialEvent(const std::string& name, double valueToSum,
                        const std::map<std::string, std::string>& parameters) override;

    void ready() {
        // The callback is kept, so calling this twice notifies twice, unlike finishShare.
        if (onReady) onReady();
    }
    void finishShare(ShareOutcome outcome, const std::string& error = {}) {
        // The slot is emptied before the callback runs, because the callback may start another
        // share; clearing it afterwards would wipe out that new request. A second finishShare with
        // nothing pending does nothing.
        auto done = std::exchange(pendingShare, nullptr);
        if (done) done(outcome, error);
    }
};

class FakeNotifications final : public NotificationsPlatform, public CallLog {
public:
    // What would still be due, keyed by id, whereas the log keeps the whole history.
    std::map<int, LocalNotification> scheduled;
    bool supported() const override { return true; }
    bool schedule(const LocalNotification& n) override {
        record("schedule " + std::to_string(n.id));
        // Scheduling id 7 twice leaves two log entries but one notification here, the later one.
        scheduled[n.id] = n;
        return true;
    }
    void cancel(int id) override {
        record("cancel " + std::to_string(id));
        // Cancelling an id that is not scheduled changes nothing here but is still logged.
        scheduled.erase(id);
    }
    void cancelAll() override {
        record("cancelAll");
        scheduled.clear();
    }
};

class FakePermissions final : public PermissionsPlatform, public CallLog {
public:
    // Filled by the test; answering a request does not update it, so a test that grants a
    // permission sets the new state here as well.
    std::map<Permission, PermissionState> states;
    std::function<void(int)> pending;

    bool supported() const override { return true; }
    PermissionState state(Permission p) const override {
        // Looked up with find because operator[] would insert an entry and cannot be used in a
        // const method. A permission the test did not set reads as Unknown.
        auto it = states.find(p);
        return it == states.end() ? PermissionState::Unknown : it->second;
    }
    void request(Permission p, std::function<void(int)> answer) override {
        record(p == Permission::Storage ? "request storage" : "request camera");
        pending = std::move(answer);
    }
    void openSettings() override { record("openSettings"); }
    /// Answers the pending request with a raw state number.
    void answer(int state) {
        // Taken out first, so that a callback which asks for another permission leaves its new
        // request pending.
        auto done = std::exchange(pending, nullptr);
        if (done) done(state);
    }
};

class FakeNetworkInfo final : public NetworkInfoPlatform {
public:
    bool isConnected = false;
    std::function<void()> changed;
    bool supported() const override { return true; }
    bool connected() const override { return isConnected; }
    // Holds one listener; a later registration replaces the earlier one.
    void onChange(std::function<void()> callback) override { changed = std::move(callback); }
    void setConnected(bool value) {
        // Stored before the callback runs, so a listener that asks connected() sees the new value.
        // The listener is called even when the value is the same as before.
        isConnected = value;
        if (changed) changed();
    }
};

class FakeAttribution final : public AttributionPlatform, public CallLog {
public:
    std::optional<AttributionStart> started;
    bool available() const override { return true; }
    bool start(const AttributionStart& s) override {
        record("start");
        // Kept even when the start is refused below, so a test can inspect the settings of a
        // failed start too.
        started = s;
        // An empty token makes the start report failure, which lets a test reach the caller's
        // failure path through its configuration alone.
        return !s.appToken.empty();
    }
};

class FakeAnalytics final : public AnalyticsPlatform, public CallLog {
public:
    bool available() const override { return true; }
    // The arguments are ignored and do not appear in the log, only the fact of the start.
    bool start(const std::string&, const std::string&) override {
        record("start");
        return true;
    }
    void designEvent(const std::string& id, std::optional<double> value) override;
    void businessEvent(const std::string& currency, double amount, const std::string& itemId) override;
};

class FakePush final : public PushPlatform, public CallLog {
public:
    bool available() const override { return true; }
    bool start(const std::string& appId) override {
        record("start " + appId);
        return true;
    }
};

/// The soft keyboard as a test opens and closes it; every measurement it is asked for is recorded.
class FakeSoftKeyboard final : public SoftKeyboardPlatform {
public:
    double keyboardHeight = 0;
    // Mutable because height() is const and still has to record. It is a member here, so a test
    // reads `log.calls` rather than `calls`.
    mutable CallLog log;

    bool supported() const override { return true; }
    double height() const override {
        // The logged number is cut to a whole one while the caller gets the exact value: 216.7 is
        // logged as "height 216".
        log.record("height " + std::to_string(int(keyboardHeight)));
        return keyboardHeight;
    }
};

} // namespace mrv::test
