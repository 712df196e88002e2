/*
 * Stands in for services the device lacks by posting a fixed answer to the task queue instead of
 * calling back directly. A caller therefore sees its own call return before the answer runs, and
 * an empty callback is skipped at that point.
 */
#include "platform/phone/PhoneServices.hpp"

namespace mrv {

void UnavailableAds::fail(AdKind kind) {
    // Captures `this` and reads reports_ when the task runs, so handlers set after the request
    // still hear of it. This object must live until the task has run.
    events_.post([this, kind] {
        // Calls a copy, so the handler may replace the reports while it is running.
        if (auto onFailed = reports_.onFailed) onFailed(kind, kAdErrorUnavailable);
    });
}

void UnavailableGameServices::failSignIn(SignInDone done) {
    events_.post([done = std::move(done)] {
        if (done) done(std::nullopt, GameServicesFailure{kGameServicesUnavailable, -1});
    });
}

void UnavailableGameServices::signOut(Done done) {
    events_.post([done = std::move(done)] {
        // The failure argument holds its defaults, status -1 included, so `ok` alone tells
        // success.
        if (done) done(true, {});
    });
}

void UnavailableGameServices::connectGames(Connected done) {
    events_.post([done = std::move(done)] {
        if (done) done(std::nullopt, GameServicesFailure{kGameServicesUnavailable, -1});
    });
}

void UnavailableGameServices::loadAchievements(bool, AchievementsDone done) {
    events_.post([done = std::move(done)] {
        if (done) done(-1, {}, kGameServicesUnavailable);
    });
}

void UnavailableSharing::shareLink(const std::string&, const std::optional<std::string>&, ShareDone done) {
    events_.post([done = std::move(done)] {
        if (done) done(ShareOutcome::Error, "Sharing is not available on this device");
    });
}

void UnavailablePermissions::request(Permission, std::function<void(int)> answer) {
    events_.post([answer = std::move(answer)] {
        // Unknown goes out as the plain number 3, since the callback takes an int.
        if (answer) answer(static_cast<int>(PermissionState::Unknown));
    });
}

// Fills every member, so users of the result need no null checks; a service added to the struct
// needs its line here.
PhoneServices makeUnavailablePhoneServices(TaskQueue& events) {
    PhoneServices s;
    s.ads = std::make_unique<UnavailableAds>(events);
    s.gameServices = std::make_unique<UnavailableGameServices>(events);
    s.sharing = std::make_unique<UnavailableSharing>(events);
    s.notifications = std::make_unique<UnavailableNotifications>();
    s.permissions = std::make_unique<UnavailablePermissions>(events);
    s.networkInfo = std::make_unique<UnavailableNetworkInfo>();
    s.attribution = std::make_unique<UnavailableAttribution>();
    s.analytics = std::make_unique<UnavailableAnalytics>();
    s.push = std::make_unique<UnavailablePush>();
    s.softKeyboard = std::make_unique<UnavailableSoftKeyboard>();
    return s;
}

} // namespace mrv
