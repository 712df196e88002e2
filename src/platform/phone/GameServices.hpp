#pragma once
// The phone's game-services account: sign-in (silent, then interactive) giving an account id,
// a display name and a one-time server code; achievements, leaderboards and their windows.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace mrv {

class TaskQueue;

struct GameSignInOptions {
    std::string webClientId;
    bool requestIdToken = true;
    bool requestServerAuthCode = true;
    bool requestEmail = false;
    bool requestProfile = false;
};

struct GameAccount {
    std::string accountId;
    std::optional<std::string> email;
    std::optional<std::string> serverAuthCode;
    std::optional<std::string> idToken;
};

struct GameServicesFailure {
    std::string message;
    int status = -1;
};

struct PlatformAchievement {
    std::string id;
    std::string name;
    /// 0 unlocked, 1 revealed, 2 hidden.
    int state = 1;
};

/// The message reported when no game services are present.
inline constexpr const char* kGameServicesUnavailable = "Game services are not available on this device";

class GameServicesPlatform {
public:
    using SignInDone = std::function<void(std::optional<GameAccount>, const GameServicesFailure&)>;
    using Done = std::function<void(bool ok, const GameServicesFailure&)>;
    using AchievementsDone = std::function<void(int status, std::vector<PlatformAchievement>, const std::string&)>;
    using Connected = std::function<void(std::optional<std::string> displayName, const GameServicesFailure&)>;

    virtual ~GameServicesPlatform() = default;
    virtual bool available() const = 0;
    virtual void setUp(const GameSignInOptions& options) = 0;
    virtual void signInSilently(SignInDone done) = 0;
    virtual void signIn(SignInDone done) = 0;
    virtual void signOut(Done done) = 0;
    virtual bool hasSignedInAccount() const = 0;
    /// Connects the games side after a sign-in; reports the player's display name.
    virtual void connectGames(Connected done) = 0;
    virtual void disconnectGames() = 0;
    virtual void loadAchievements(bool forceReload, AchievementsDone done) = 0;
    virtual void unlockAchievement(const std::string& id) = 0;
    virtual void submitScore(const std::string& leaderboardId, std::int64_t value, const std::string& tag) = 0;
    virtual void showLeaderboards() = 0;
    virtual void showAchievements() = 0;
};

/// No game services: sign-ins and loads fail later with kGameServicesUnavailable, a sign-out
/// succeeds later, everything else does nothing.
class UnavailableGameServices final : public GameServicesPlatform {
public:
    explicit UnavailableGameServices(TaskQueue& events)
        : events_(events) {}
    bool available() const override { return false; }
    void setUp(const GameSignInOptions&) override {}
    void signInSilently(SignInDone done) override { failSignIn(std::move(done)); }
    void signIn(SignInDone done) override { failSignIn(std::move(done)); }
    void signOut(Done done) override;
    bool hasSignedInAccount() const override { return false; }
    void connectGames(Connected done) override;
    void disconnectGames() override {}
    void loadAchievements(bool, AchievementsDone done) override;
    void unlockAchievement(const std::string&) override {}
    void submitScore(const std::string&, std::int64_t, const std::string&) override {}
    void showLeaderboards() override {}
    void showAchievements() override {}

private:
    void failSignIn(SignInDone done);
    TaskQueue& events_;
};

} // namespace mrv
