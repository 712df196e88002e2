/*
 * Sign-in here is a chain of asynchronous steps that ends in a success or failure message. On the
 * phone a silent attempt comes first, then a manual one if it yields no account, then the games
 * connection for the nickname, then the achievement list. The flags for pending, signed in and
 * waiting for the app decide which calls are let through, and each step updates them before it
 * starts the next or notifies. The desktop model replaces the chain with a single delayed message.
 */
#include "devkit/gameServices/GameServicesModel.hpp"

#include "devkit/utils/PlatformUtils.hpp"
#include "platform/display/EventDispatcher.hpp"
#include "platform/display/FrameClock.hpp"
#include "platform/runtime/Log.hpp"
#include "platform/runtime/Random.hpp"
#include "platform/runtime/Runtime.hpp"

#include <chrono>

namespace mrv {

// Ids go out one by one in list order, and an empty list does nothing. One unknown id does not
// stop the rest.
GameServicesModel& GameServicesModel::unlockAchievementList(const std::vector<std::string>& ids) {
    for (const std::string& id : ids)
        unlockAchievement(id);
    return *this;
}

// ---- desktop

namespace {

std::int64_t nowMs() {
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::system_clock::now().time_since_epoch())
        .count();
}

} // namespace

DesktopGameServicesModel::DesktopGameServicesModel() = default;
DesktopGameServicesModel::~DesktopGameServicesModel() = default;

std::int64_t DesktopGameServicesModel::randomBelow(std::int64_t bound) const {
    return (random_ ? *random_ : fallbackRandom()).nextInt(bound);
}

// A directly mapped clock wins over the runtime's. Null means neither is mapped, and signIn() then
// answers without a delay.
FrameClock* DesktopGameServicesModel::clock() const {
    if (frameClock_) return frameClock_.get();
    return stage_ ? &stage_->frameClock() : nullptr;
}

// There is no separator between the time and the random number: at 1700000000000 ms with a draw of
// 42 the id is "fighter_170000000000042". A caller that needs a stable id has to keep the first
// one it reads.
std::optional<std::string> DesktopGameServicesModel::userId() const {
    return fmt::format("{}_{}{}", PREFIX, nowMs(), randomBelow(2147483647u));
}

std::optional<std::string> DesktopGameServicesModel::nickname() const {
    std::string word(PREFIX);
    // Raises the first letter by ASCII arithmetic, 'f' - 'a' + 'A' = 'F', giving names such as
    // "Fighter_42". The prefix must therefore be non-empty and begin with a lowercase ASCII
    // letter.
    word[0] = static_cast<char>(word[0] - 'a' + 'A');
    return fmt::format("{}_{}", word, randomBelow(5000));
}

DesktopGameServicesModel& DesktopGameServicesModel::signIn() {
    // One delayed answer per call, on the runtime's timers where they are mapped; each is dropped with the model.
    if (timers_) {
        // The timer gets 2.0 * 1000 = 2000, while the frame clock below takes the same delay in
        // seconds.
        pendingTimers_.push_back(timers_->after(std::int64_t(SIGN_IN_DELAY_SECONDS * 1000), [this] {
            if (!isDisposed()) notify(GameServicesModelMessage::SIGN_IN_SUCCESS);
        }));
        return *this;
    }
    FrameClock* frames = clock();
    if (!frames) {
        log("DesktopGameServicesModel", "No frame clock: signing in at once.");
        // This message goes out before signIn() returns, so a listener must be registered before
        // the call on this path.
        notify(GameServicesModelMessage::SIGN_IN_SUCCESS);
        return *this;
    }
    // One delayed answer per call; each is dropped with the model.
    pending_.push_back(frames->delayCall(SIGN_IN_DELAY_SECONDS, [this] {
        if (!isDisposed()) notify(GameServicesModelMessage::SIGN_IN_SUCCESS);
    }));
    return *this;
}

void DesktopGameServicesModel::dispose() {
    pending_.clear();
    pendingTimers_.clear();
    GameServicesModel::dispose();
}

// ---- phone

template <typename F>
auto NativeGameServicesModel::guarded(F f) {
    // The wrapped callbacks hold a raw `this`, so the weak pointer is tested before they run. The
    // model must already be held by a shared_ptr here, or the pointer is empty and the answers are
    // dropped. The deduced return type also requires this definition to stand above its first use.
    std::weak_ptr<Injectable> alive = weak_from_this();
    return [alive, f](auto&&... a) {
        if (!alive.expired()) f(std::forward<decltype(a)>(a)...);
    };
}

NativeGameServicesModel::NativeGameServicesModel() = default;
NativeGameServicesModel::~NativeGameServicesModel() = default;

void NativeGameServicesModel::init() {
    // When a condition fails, initialized_ stays false, and signIn(), signOut() and the ready()
    // checks then turn calls into no-ops that send no message.
    if (!*enabled_ || !PlatformUtils::isMobile() || !PlatformUtils::isAndroid() || !platform_) return;
    GameSignInOptions options;
    options.webClientId = *webClientId_;
    platform().setUp(options);
    initialized_ = true;
    // The mapped application events take precedence over the runtime's. With neither, appActive_
    // keeps its initial true and signIn() starts at once.
    if (const EventDispatcher* events = appEvents_ ? appEvents_.get() : stage_ ? &stage_->events() : nullptr) {
        activateListener_ =
            std::make_unique<Listener>(events->on(events::Activate, [this](Event&) { onAppActiveChanged(true); }));
        deactivateListener_ =
            std::make_unique<Listener>(events->on(events::Deactivate, [this](Event&) { onAppActiveChanged(false); }));
    }
}

void NativeGameServicesModel::dispose() {
    // Clearing the wait and releasing the listeners, whose callbacks capture `this`, keeps a later
    // activation from starting a sign-in on a disposed model.
    stopWaitingForApp();
    activateListener_.reset();
    deactivateListener_.reset();
    GameServicesModel::dispose();
}

NativeGameServicesModel& NativeGameServicesModel::signIn() {
    // A call while signed in, before setup or during a running attempt is ignored without a
    // message.
    if (signedIn_ || !initialized_ || pending_) return *this;
    signInFailed_ = false;
    // The wait is recorded before the activity check. If the app is inactive, the next activation
    // event finds this flag and starts the attempt.
    waitingForApp_ = true;
    if (appActive_) startSilentSignIn();
    return *this;
}

void NativeGameServicesModel::onAppActiveChanged(bool active) {
    // A repeated report of the same state is dropped, so two activations in a row cannot start two
    // attempts.
    if (active == appActive_) return;
    appActive_ = active;
    if (!waitingForApp_) return;
    if (!active) {
        log("NativeGameServicesModel", "Waiting app to become active...");
        return;
    }
    log("NativeGameServicesModel", "Trying to to login silently...");
    startSilentSignIn();
}

void NativeGameServicesModel::startSilentSignIn() {
    // Stays true through the silent and manual attempts until complete() or fail() clears it,
    // which blocks further signIn() calls meanwhile.
    pending_ = true;
    platform().signInSilently(guarded([this](std::optional<GameAccount> account, const GameServicesFailure& f) {
        onSilentSignIn(std::move(account), f);
    }));
}

void NativeGameServicesModel::stopWaitingForApp() { waitingForApp_ = false; }

// The nickname is not part of this answer; it arrives later from the games connection.
void NativeGameServicesModel::take(const GameAccount& account) {
    userId_ = account.accountId;
    email_ = account.email;
    serverAuthCode_ = account.serverAuthCode;
}

// A silent failure is not reported, because the manual attempt follows and its result decides. The
// wait ends first, so an app that goes inactive and active again during the manual attempt does
// not start another silent one.
void NativeGameServicesModel::onSilentSignIn(std::optional<GameAccount> account, const GameServicesFailure&) {
    stopWaitingForApp();
    if (account) {
        take(*account);
        complete();
        return;
    }
    log("NativeGameServicesModel", "Login manually!");
    platform().signIn(
        guarded([this](std::optional<GameAccount> a, const GameServicesFailure& f) { onSignIn(std::move(a), f); }));
}

// There is no further fallback after the manual attempt, so its failure is what listeners hear
// about.
void NativeGameServicesModel::onSignIn(std::optional<GameAccount> account, const GameServicesFailure& failure) {
    if (account) {
        take(*account);
        complete();
    } else {
        fail(failure.message, failure.status);
    }
}

// From here ready() holds, although the nickname and achievements are still outstanding. Listeners
// hear of success only once the achievement answer is in.
void NativeGameServicesModel::complete() {
    pending_ = false;
    signedIn_ = true;
    platform().connectGames(guarded(
        [this](std::optional<std::string> name, const GameServicesFailure& f) { onConnected(std::move(name), f); }));
}

void NativeGameServicesModel::onConnected(std::optional<std::string> nickname, const GameServicesFailure& failure) {
    // An account without a games nickname counts as a failed sign-in: fail() disconnects and
    // clears the account taken earlier.
    if (!nickname) {
        fail(failure.message, failure.status);
        return;
    }
    nickname_ = std::move(nickname);
    platform().loadAchievements(
        true, guarded([this](int status, std::vector<PlatformAchievement> list, const std::string& message) {
            onAchievementsLoaded(status, std::move(list), message);
        }));
}

void NativeGameServicesModel::onAchievementsLoaded(int status, std::vector<PlatformAchievement> list,
                                                   const std::string& message) {
    if (status == 0) {
        achievements_ = std::move(list);
    } else {
        // The account is signed in and complete; only the achievement list is missing. The lobby waits with the
        // app locked for one of the two answers, so the sign-in is reported as done with an empty list.
        log("NativeGameServicesModel", "onAchievementsLoadResult failure: {}", message);
        achievements_.clear();
    }
    notify(GameServicesModelMessage::SIGN_IN_SUCCESS);
}

// The achievement list and the last error stay. The old list is not consulted meanwhile, because
// ready() needs signedIn_.
void NativeGameServicesModel::clearAccount() {
    signedIn_ = false;
    userId_.reset();
    nickname_.reset();
    email_.reset();
    serverAuthCode_.reset();
}

void NativeGameServicesModel::fail(const std::string& message, int status) {
    platform().disconnectGames();
    pending_ = false;
    clearAccount();
    errorType_ = "Error";
    errorReason_ = message;
    errorCode_ = status;
    signInFailed_ = true;
    // Sent last, so a listener sees the final error fields and may call signIn() again straight
    // away, as pending_ is already false.
    notify(GameServicesModelMessage::SIGN_IN_FAIL);
}

// The account is cleared before the first message, so listeners of SIGN_OUT_STARTED already read a
// signed-out model. A silent sign-out disconnects from the games platform but skips the account
// sign-out, and reports success before returning.
NativeGameServicesModel& NativeGameServicesModel::signOut(bool silent) {
    if (!initialized_) return *this;
    pending_ = true;
    clearAccount();
    notify(GameServicesModelMessage::SIGN_OUT_STARTED);
    platform().disconnectGames();
    if (!silent && platform().hasSignedInAccount()) {
        platform().signOut(guarded([this](bool ok, const GameServicesFailure&) {
            pending_ = false;
            // Even when the platform reports failure, the local account stays cleared.
            notify(ok ? GameServicesModelMessage::SIGN_OUT_SUCCESS : GameServicesModelMessage::SIGN_OUT_FAIL);
        }));
    } else {
        pending_ = false;
        notify(GameServicesModelMessage::SIGN_OUT_SUCCESS);
    }
    return *this;
}

// Only achievements in the loaded list are sent on. State 0 means already unlocked and is logged
// instead of being sent again.
NativeGameServicesModel& NativeGameServicesModel::unlockAchievement(const std::string& id) {
    if (!ready()) return *this;
    auto it = std::find_if(achievements_.begin(), achievements_.end(),
                           [&](const PlatformAchievement& a) { return a.id == id; });
    if (it == achievements_.end()) {
        log("NativeGameServicesModel", "Achievement not found: {}", id);
    } else if (it->state == 0) {
        log("NativeGameServicesModel", "Achievement already unlocked: {}", it->name);
    } else {
        log("NativeGameServicesModel", "Unlocking achievement: {}", it->name);
        platform().unlockAchievement(id);
    }
    return *this;
}

// A score submitted while the model is not ready is dropped, not queued for later.
NativeGameServicesModel& NativeGameServicesModel::updateLeaderBoard(const std::string& id, int value) {
    if (ready()) platform().submitScore(id, value, "");
    return *this;
}

NativeGameServicesModel& NativeGameServicesModel::showLeaders() {
    if (ready()) platform().showLeaderboards();
    return *this;
}

NativeGameServicesModel& NativeGameServicesModel::showPlayerAccount() {
    if (ready()) platform().showAchievements();
    return *this;
}

} // namespace mrv
