/*
 * Callers issue commands through an abstract model, learn the outcome from messages and read the
 * details back through getters. Commands return the model, so they can be chained. The desktop
 * model stores no account: its getters give constants or freshly generated text. The phone model
 * keeps the account, the flags and the last error in fields that platform answers update, and its
 * commands act only when those flags allow it.
 */
#pragma once
// The games-platform account: sign-in for an account id, a display name and a server auth code, achievements,
// leaderboards and the platform's windows. `NativeGameServicesModel` drives the phone's sign-in and games
// platforms; `DesktopGameServicesModel` answers every sign-in with a made-up account two seconds later, so that
// the login road runs without the service.

#include "core/factory/Injectable.hpp"
#include "core/mvc/model/Model.hpp"
#include "platform/phone/GameServices.hpp"
#include "platform/runtime/WallTimers.hpp"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace mrv {

// Forward declarations suffice because the members that own these types sit in classes whose
// constructors and destructors are defined in the source file, where the full types are included.
class EventDispatcher;
class FrameClock;
class Listener;
class Random;
class Runtime;
class DelayedCall;

// The models send these without data; a listener reads the account or the error from the model
// afterwards.
struct GameServicesModelMessage {
    static constexpr MessageType SIGN_IN_STARTED{"SIGN_IN_STARTED"};
    static constexpr MessageType SIGN_OUT_STARTED{"SIGN_OUT_STARTED"};
    static constexpr MessageType SIGN_IN_SUCCESS{"SIGN_IN_SUCCESS"};
    static constexpr MessageType SIGN_IN_FAIL{"SIGN_IN_FAIL"};
    static constexpr MessageType SIGN_OUT_SUCCESS{"SIGN_OUT_SUCCESS"};
    static constexpr MessageType SIGN_OUT_FAIL{"SIGN_OUT_FAIL"};
    static constexpr MessageType GOT_ACCESS_TOKEN{"GOT_ACCESS_TOKEN"};
};

// Results are asynchronous: a command returning says nothing about success. Both implementations
// narrow the return type to their own class, so chaining keeps the concrete type.
class GameServicesModel : public AbstractModel {
public:
    bool isPending() const { return false; }
    virtual bool initialized() const = 0;
    virtual bool signedIn() const = 0;
    /// Absent (null) when there is no account.
    virtual std::optional<std::string> userId() const = 0;
    virtual std::optional<std::string> nickname() const = 0;
    virtual std::string errorType() const = 0;
    virtual std::optional<std::string> errorReason() const = 0;
    // Read together with errorType() and errorReason(). The phone model passes on the platform's
    // status here.
    virtual int errorCode() const = 0;
    virtual std::optional<std::string> email() const = 0;
    virtual bool enabled() const = 0;
    virtual std::optional<std::string> serverAuthCode() const = 0;
    virtual bool signInFailed() const = 0;

    virtual GameServicesModel& signIn() = 0;
    // `silent` asks the phone model to leave the platform's account signed in and drop only the
    // games connection and the local copy.
    virtual GameServicesModel& signOut(bool silent = false) = 0;
    virtual GameServicesModel& unlockAchievement(const std::string& id) = 0;
    // Not virtual: it is built on unlockAchievement(), so an implementation supplies just that
    // one.
    GameServicesModel& unlockAchievementList(const std::vector<std::string>& ids);
    virtual GameServicesModel& updateLeaderBoard(const std::string& id, int value) = 0;
    virtual GameServicesModel& showLeaders() = 0;
    virtual GameServicesModel& showPlayerAccount() = 0;
};

using IGameServicesModel = GameServicesModel;
using IGameServicesModelImmutable = const GameServicesModel;

// The success message is the only sign of a finished sign-in here. Code that waits for signedIn()
// or initialized() to turn true would wait forever on a desktop.
class DesktopGameServicesModel final : public GameServicesModel {
public:
    static constexpr double SIGN_IN_DELAY_SECONDS = 2.0;
    // nickname() capitalises the first letter, so this has to stay non-empty with a lowercase
    // start.
    static constexpr std::string_view PREFIX = "fighter";

    DesktopGameServicesModel();
    ~DesktopGameServicesModel() override;

    bool initialized() const override { return false; }
    bool signedIn() const override { return false; }
    /// A new made-up id on every read: the prefix, "_", the time in milliseconds and a random number.
    std::optional<std::string> userId() const override;
    // Generated anew on each read, like the id, so two reads may give different names.
    std::optional<std::string> nickname() const override;
    std::string errorType() const override { return {}; }
    std::optional<std::string> errorReason() const override { return std::nullopt; }
    int errorCode() const override { return 0; }
    std::optional<std::string> email() const override { return std::nullopt; }
    bool enabled() const override { return false; }
    // Present but empty, unlike the phone model, where the code is absent until an account
    // arrives.
    std::optional<std::string> serverAuthCode() const override { return std::string(); }
    bool signInFailed() const override { return false; }

    DesktopGameServicesModel& signIn() override;
    // Sends no message, so nothing should wait for a sign-out answer from this model.
    DesktopGameServicesModel& signOut(bool) override { return *this; }
    DesktopGameServicesModel& unlockAchievement(const std::string&) override { return *this; }
    DesktopGameServicesModel& updateLeaderBoard(const std::string&, int) override { return *this; }
    DesktopGameServicesModel& showLeaders() override { return *this; }
    DesktopGameServicesModel& showPlayerAccount() override { return *this; }

    void dispose() override;

private:
    FrameClock* clock() const;
    /// Drawn from the application's random source, or from the fallback where none is mapped.
    std::int64_t randomBelow(std::int64_t bound) const;

    Autowired<FrameClock> frameClock_{this, orElse()};
    /// The runtime's own timers, which the answer waits on where they are mapped.
    Autowired<WallTimers> timers_{this, orElse()};
    Autowired<Random> random_{this, orElse()};
    Autowired<Runtime> stage_{this, "nativeStage", orElse()};
    // Owns the frame-clock calls, one per signIn() on that path. Entries stay until dispose(),
    // even after they have fired.
    std::vector<std::unique_ptr<DelayedCall>> pending_;
    // The same for wall timers. A given signIn() call adds to one of the two vectors, or to
    // neither when it answers at once.
    std::vector<WallTimers::Handle> pendingTimers_;
};

// Must be held by a shared_ptr once signing in starts, since platform answers are delivered
// through a weak pointer to the model. init() has to succeed before any command has an effect.
class NativeGameServicesModel final : public GameServicesModel {
public:
    NativeGameServicesModel();
    ~NativeGameServicesModel() override;

    bool initialized() const override { return initialized_; }
    bool signedIn() const override { return signedIn_; }
    std::optional<std::string> userId() const override { return userId_; }
    std::optional<std::string> nickname() const override { return nickname_; }
    std::string errorType() const override { return errorType_; }
    std::optional<std::string> errorReason() const override { return errorReason_; }
    int errorCode() const override { return errorCode_; }
    std::optional<std::string> email() const override { return email_; }
    bool enabled() const override { return *enabled_; }
    std::optional<std::string> serverAuthCode() const override { return serverAuthCode_; }
    bool signInFailed() const override { return signInFailed_; }
    bool pending() const { return pending_; }

    NativeGameServicesModel& signIn() override;
    NativeGameServicesModel& signOut(bool silent = false) override;
    NativeGameServicesModel& unlockAchievement(const std::string& id) override;
    NativeGameServicesModel& updateLeaderBoard(const std::string& id, int value) override;
    NativeGameServicesModel& showLeaders() override;
    NativeGameServicesModel& showPlayerAccount() override;

    void init() override;
    void dispose() override;

private:
    // Dereferences without a check. This holds because init() sets initialized_ only with a mapped
    // platform, and the commands test that flag before they get here.
    GameServicesPlatform& platform() const { return *platform_; }
    /// Wraps a platform answer so that it is dropped once the model is gone.
    template <typename F>
    auto guarded(F f);
    // The gate for achievements, leaderboards and the platform's windows. It is false again while
    // a sign-out is in progress.
    bool ready() const { return signedIn_ && initialized_ && !pending_; }
    // Records the app's state and starts the silent attempt if a sign-in was waiting for
    // activation.
    void onAppActiveChanged(bool active);
    void startSilentSignIn();
    void stopWaitingForApp();
    void take(const GameAccount& account);
    void onSilentSignIn(std::optional<GameAccount> account, const GameServicesFailure& failure);
    void onSignIn(std::optional<GameAccount> account, const GameServicesFailure& failure);
    void onConnected(std::optional<std::string> nickname, const GameServicesFailure& failure);
    void onAchievementsLoaded(int status, std::vector<PlatformAchievement> list, const std::string& message);
    // Ends the account phase and starts the games connection; the success message comes two
    // answers later.
    void complete();
    // The common end for a failed sign-in or games connection. It disconnects, clears the account
    // and stores the error before notifying.
    void fail(const std::string& message, int status = -1);
    void clearAccount();

    // The application's activation events; the app counts as active from the start, as the app model does.
    Autowired<const EventDispatcher> appEvents_{this, "appEvents", orElse()};
    Autowired<Runtime> stage_{this, "nativeStage", orElse()};
    // Declared without a fallback value, unlike the web client id below.
    Autowired<bool> enabled_{this, "gameServicesModelEnabled"};
    Autowired<std::string> webClientId_{this, "gameServicesModelWebClientId", orElse(std::string())};
    Autowired<GameServicesPlatform> platform_{this, orElse()};

    // Empty until init() succeeds and finds an event source. Their callbacks capture `this`, so
    // the model owns them and lets them go in dispose().
    std::unique_ptr<Listener> activateListener_, deactivateListener_;
    bool appActive_ = true;
    // Set by signIn() and cleared when the silent attempt answers or the model is disposed.
    bool waitingForApp_ = false;
    // Replaced on a successful load and emptied on a failed one; signing out leaves it as it is.
    std::vector<PlatformAchievement> achievements_;
    // Set once by init() and not reset by signing out, so the model can sign in again.
    bool initialized_ = false;
    bool signedIn_ = false;
    // True while a sign-in or sign-out runs. A sign-in still waiting for the app to become active
    // does not count as pending.
    bool pending_ = false;
    // Reset when a new attempt is accepted and set by fail(), so it describes the latest attempt.
    bool signInFailed_ = false;
    // All four are absent without an account. The nickname is filled later than the others, by the
    // games connection.
    std::optional<std::string> userId_, nickname_, email_, serverAuthCode_;
    // The error fields start out filled, so they read as offline before any attempt, and a later
    // success does not clear them. Check signInFailed() before showing them.
    std::string errorType_ = "Offline";
    std::optional<std::string> errorReason_ = std::string("Cannot sign in. Probably you are offline.");
    int errorCode_ = 0;
};

} // namespace mrv
