#pragma once
// The seams between the game's phone services and the phone's own platforms: permissions, network information,
// ads, games sign-in and the share sheet. Each is a narrow interface that reports back through a listener on the
// event thread. Desktop Linux has none of these platforms; the `unavailable...` functions give the stand-ins it
// runs with, which report "not supported" and do nothing, so the services above them take their desktop paths.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace mrv {

enum class PermissionKind { Storage, Camera };

class PermissionPlatform {
public:
    /// Answer states of a request: 0 the system failed, 1 granted, 2 denied, 3 unknown.
    static constexpr int OS_ERROR = 0, GRANTED = 1, DENIED = 2, UNKNOWN = 3;

    virtual ~PermissionPlatform() = default;
    virtual bool available() const = 0;
    /// The current state, GRANTED when the permission is held.
    virtual int state(PermissionKind kind) const = 0;
    /// Asks the user; the answer state arrives later.
    virtual void request(PermissionKind kind, std::function<void(int state)> answer) = 0;
    virtual void openSettings() = 0;
};

class NetworkInfoPlatform {
public:
    virtual ~NetworkInfoPlatform() = default;
    virtual bool supportsChangeReports() const = 0;
    virtual bool connected() const = 0;
    /// The call made on every change report; an empty function stops the reports.
    virtual void setOnChange(std::function<void()> onChange) = 0;
};

enum class AdKind { Banner, Interstitial, Rewarded };
/// "banner", "interstitial" or "rewarded video", for log lines.
const char* adKindName(AdKind kind);

class AdsPlatformListener {
public:
    virtual void onAdLoaded(AdKind kind) = 0;
    virtual void onAdClosed(AdKind kind) = 0;
    virtual void onAdFailed(AdKind kind, int errorCode) = 0;
    virtual void onBannerSize(double width, double height) = 0;
    virtual void onVideoStarted() = 0;
    virtual void onVideoEnded() = 0;
    virtual void onReward(const std::string& type, double amount) = 0;

protected:
    ~AdsPlatformListener() = default;
};

class AdsPlatform {
public:
    virtual ~AdsPlatform() = default;
    virtual bool available() const = 0;
    /// Sets the platform up for the application id; reports go to `listener` until `init(…, nullptr)`.
    virtual void init(const std::string& appId, AdsPlatformListener* listener) = 0;
    virtual void initBanner(const std::string& unitId, int sizeCode) = 0;
    virtual void loadBanner() = 0;
    /// Places the loaded banner (its top left corner in stage points) and shows or hides it.
    virtual void placeBanner(double x, double y, bool visible) = 0;
    virtual void hideBanner() = 0;
    virtual void initInterstitial(const std::string& unitId) = 0;
    virtual void loadInterstitial() = 0;
    virtual void showInterstitial() = 0;
    virtual void loadRewarded(const std::string& unitId) = 0;
    virtual bool rewardedReady() const = 0;
    virtual void showRewarded() = 0;
};

struct GamesAccount {
    std::string id;
    std::string email;
    std::string serverAuthCode;
};

struct GamesAchievement {
    std::string id;
    std::string name;
    /// 0 unlocked, as the platform numbers its states.
    int state = 1;
};

class GamesPlatformListener {
public:
    virtual void onSilentSignIn(bool ok, const GamesAccount& account) = 0;
    virtual void onSignIn(bool ok, const GamesAccount& account, const std::string& message, int status) = 0;
    virtual void onSignOut(bool ok) = 0;
    virtual void onPermissionFailed(const std::string& message) = 0;
    virtual void onConnected(bool ok, const std::string& nickname, const std::string& message, int status) = 0;
    /// Status 0 on success, -1 on failure.
    virtual void onAchievementsLoaded(int status, const std::vector<GamesAchievement>& list,
                                      const std::string& message) = 0;

protected:
    ~GamesPlatformListener() = default;
};

class GamesPlatform {
public:
    virtual ~GamesPlatform() = default;
    virtual bool available() const = 0;
    /// Games sign-in with an id token and a server auth code for the web client id, the account id and the games
    /// scope; reports go to `listener`.
    virtual void setUp(const std::string& webClientId, GamesPlatformListener* listener) = 0;
    virtual void signInSilently() = 0;
    virtual void signIn() = 0;
    virtual bool hasSignedInAccount() const = 0;
    virtual void signOut() = 0;
    virtual void connect() = 0;
    virtual void disconnect() = 0;
    virtual void loadAchievements(bool forceReload) = 0;
    virtual void unlockAchievement(const std::string& id) = 0;
    virtual void submitScore(const std::string& leaderboardId, std::int64_t value, const std::string& tag) = 0;
    virtual void showLeaderboards() = 0;
    virtual void showAchievements() = 0;
};

class SharePlatform {
public:
    virtual ~SharePlatform() = default;
    virtual bool supported() const = 0;
    /// Opens the share sheet with these texts, after a picture when `pictureJpeg` is not empty.
    virtual void share(const std::vector<std::string>& texts, const std::vector<std::uint8_t>& pictureJpeg) = 0;
};

PermissionPlatform& unavailablePermissions();
NetworkInfoPlatform& unavailableNetworkInfo();
AdsPlatform& unavailableAds();
GamesPlatform& unavailableGames();
SharePlatform& unavailableShare();

} // namespace mrv
