#include "platform/phone/PhoneServices.hpp"

namespace mrv {

const char* adKindName(AdKind kind) {
    switch (kind) {
    case AdKind::Banner:
        return "banner";
    case AdKind::Interstitial:
        return "interstitial";
    case AdKind::Rewarded:
        return "rewarded video";
    }
    return "ad";
}

namespace {

class NoPermissions final : public PermissionPlatform {
public:
    bool available() const override { return false; }
    int state(PermissionKind) const override { return UNKNOWN; }
    void request(PermissionKind, std::function<void(int)>) override {}
    void openSettings() override {}
};

class NoNetworkInfo final : public NetworkInfoPlatform {
public:
    bool supportsChangeReports() const override { return false; }
    bool connected() const override { return false; }
    void setOnChange(std::function<void()>) override {}
};

class NoAds final : public AdsPlatform {
public:
    bool available() const override { return false; }
    void init(const std::string&, AdsPlatformListener*) override {}
    void initBanner(const std::string&, int) override {}
    void loadBanner() override {}
    void placeBanner(double, double, bool) override {}
    void hideBanner() override {}
    void initInterstitial(const std::string&) override {}
    void loadInterstitial() override {}
    void showInterstitial() override {}
    void loadRewarded(const std::string&) override {}
    bool rewardedReady() const override { return false; }
    void showRewarded() override {}
};

class NoGames final : public GamesPlatform {
public:
    bool available() const override { return false; }
    void setUp(const std::string&, GamesPlatformListener*) override {}
    void signInSilently() override {}
    void signIn() override {}
    bool hasSignedInAccount() const override { return false; }
    void signOut() override {}
    void connect() override {}
    void disconnect() override {}
    void loadAchievements(bool) override {}
    void unlockAchievement(const std::string&) override {}
    void submitScore(const std::string&, std::int64_t, const std::string&) override {}
    void showLeaderboards() override {}
    void showAchievements() override {}
};

class NoShare final : public SharePlatform {
public:
    bool supported() const override { return false; }
    void share(const std::vector<std::string>&, const std::vector<std::uint8_t>&) override {}
};

} // namespace

PermissionPlatform& unavailablePermissions() {
    static NoPermissions p;
    return p;
}
NetworkInfoPlatform& unavailableNetworkInfo() {
    static NoNetworkInfo p;
    return p;
}
AdsPlatform& unavailableAds() {
    static NoAds p;
    return p;
}
GamesPlatform& unavailableGames() {
    static NoGames p;
    return p;
}
SharePlatform& unavailableShare() {
    static NoShare p;
    return p;
}

} // namespace mrv
