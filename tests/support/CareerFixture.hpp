#pragma once
// The real application against the loopback stand-in over real HTTP and TCP, for the career scenarios: the stand-in
// with an account of the test's choosing, the app's folder pointed at it, a player who has walked the guided tour,
// and the road through the login form to the profile.
#include "devkit/network/NetworkMonitorModel.hpp"
#include "game/contexts/MainContext.hpp"
#include "game/contexts/lobby/ILobbyContext.hpp"
#include "game/engine/Engine.hpp"
#include "game/models/app/AppModel.hpp"
#include "game/models/profile/ProfileModel.hpp"
#include "game/models/settings/SettingsModel.hpp"
#include "game/models/state/StateModel.hpp"
#include "game/models/state/States.hpp"
#include "game/models/user/UserModel.hpp"
#include "platform/display/DisplayObjectContainer.hpp"
#include "platform/runtime/Runtime.hpp"
#include "platform/runtime/Storage.hpp"
#include "support/AppFixture.hpp"
#include "support/Pump.hpp"
#include "support/TourSnapshot.hpp"
#include "support/standIn/StandInAppFolder.hpp"
#include "support/standIn/StandInServer.hpp"

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <gtest/gtest.h>

namespace mrv::test {

class CareerRoad : public AppFixture {
protected:
    void SetUp() override {
        const std::filesystem::path build(MRV_BINARY_DIR);
        if (!std::filesystem::exists(build / "assets/levels/warehouse/phys.json"))
            GTEST_SKIP() << "the asset build is off";
        standIn = std::make_unique<standin::StandInServer>(
            standin::StandInOptions{build / "assets", build / "assets/enums", 0, 40, account, maintenanceInSeconds,
                                    zoneListed, build / "static", wallClock, nextRoundDelayMs, standInStorage});
        // The round server fills the item enumerations before the game starts to read them.
        ASSERT_TRUE(pumpUntil([&] { return standIn->ready(); }, [] {}, 30000));
        appFolder = standin::makeAppFolder(build, standIn->httpUrl(), "career");
        makeDriver(driverOptions, appFolder);
        if (!firstLaunch) road->returningPlayer();
        // A player who has walked the guided tour: no step covers the lobby.
        driver->runtime().storage().write(kTourSlot, walkedTourSnapshot(build));
        if (!storedUser.is_null()) driver->runtime().storage().write("lq_user", Json{{"snapshot", storedUser}});
        driver->start();
        ASSERT_TRUE(waitFor([&] { return driver->find("mainScreen.careerBtn") != nullptr; }, 60));
    }
    void TearDown() override {
        AppFixture::TearDown();
        standIn.reset();
        std::error_code ignored;
        if (!appFolder.empty()) std::filesystem::remove_all(appFolder, ignored);
    }
    template <class T>
    T* contextObject(const char* name = nullptr) {
        Value v = name ? driver->game().contextFactory().getInstance(typeKey<T>(), {}, name)
                       : driver->game().contextFactory().getInstance(typeKey<T>());
        return v.isObject() ? static_cast<T*>(v.asObject().pointer.get()) : nullptr;
    }
    const AbstractState* lobbyState() {
        Value v = driver->game().viewFactory().getInstance(typeKey<const StateModel>(), {}, "lobbyStateModel");
        return v.isObject() ? static_cast<const StateModel*>(v.asObject().pointer.get())->currentState() : nullptr;
    }
    /// The lobby's mediator mapped under that interface.
    template <class T>
    T& mediator() {
        Value v = driver->game().viewFactory().getInstance(typeKey<T>());
        return *static_cast<T*>(v.asObject().pointer.get());
    }
    int countOf(int action) {
        const auto actions = standIn->receivedActions();
        return int(std::count(actions.begin(), actions.end(), action));
    }
    bool shown(const std::string& name) { return road->shown(name); }
    bool tapWhenShown(const std::string& name, int seconds = 10) { return road->tapWhenShown(name, seconds); }

    /// Waits until the app's network monitor says it is online; false when it never does.
    bool waitUntilOnline() {
        return waitFor([&] {
            auto* monitor = contextObject<NetworkMonitorModel>();
            return monitor && monitor->online();
        });
    }

    /// Presses the login form's LOGIN until the player is logged in on the profile screen; false when never.
    bool loginToProfile(const AppModel& app) {
        return waitFor(
            [&] {
                road->tapLoginForm();
                driver->advance(0.5);
                return app.isLoggedInToSocket() && lobbyState() == &LobbyState::PROFILE;
            },
            30);
    }

    /// Opens the career and walks the login form until the account is named; false when it never is.
    bool startCareerLogin(AppModel& app, UserModel& user) {
        if (!waitUntilOnline()) return false;
        return waitFor(
            [&] {
                if (!road->tapLoginForm() && shown("mainScreen.careerBtn") && road->reachable("mainScreen.careerBtn") &&
                    !app.locked())
                    driver->tap("mainScreen.careerBtn");
                driver->advance(0.5);
                return !user.accountId().empty();
            },
            30);
    }

    /// Opens the career from the main menu once the app is online, up to the login form with its nickname field
    /// in reach; false when it never opens.
    bool openLoginForm(const AppModel& app) {
        if (!waitUntilOnline()) return false;
        return waitFor(
            [&] {
                if (!shown("register.loginBtn") && shown("mainScreen.careerBtn") &&
                    road->reachable("mainScreen.careerBtn") && !app.locked())
                    driver->tap("mainScreen.careerBtn");
                driver->advance(0.5);
                return shown("register.nicknameInput") && road->reachable("register.nicknameInput");
            },
            30);
    }

    /// Closes the alerts as a player would, and uses the login form of a career that starts again by itself, until
    /// the main menu shows its career button with the app free to act; false when it never does.
    bool closeAlertsToTheMenu(const AppModel& app, int seconds = 30) {
        return waitFor(
            [&] {
                if (shown("alert.okBtn") && road->reachable("alert.okBtn") && !app.locked())
                    driver->tap("alert.okBtn");
                else
                    road->tapLoginForm();
                return lobbyState() == &LobbyState::MAIN_MENU && shown("mainScreen.careerBtn") && !app.locked() &&
                       !shown("alert.okBtn");
            },
            seconds);
    }

    /// Merged over the stand-in's career account.
    Json account = Json::object();
    /// Above 0: every login is followed by a maintenance announcement with this delay.
    int maintenanceInSeconds = 0;
    /// False: the zone list names no game server.
    bool zoneListed = true;
    /// The stand-in's countdown from a round's end to the next round.
    int nextRoundDelayMs = 20000;
    /// The stand-in's dates of logins; the system's clock when empty.
    std::function<std::int64_t()> wallClock;
    /// When set, the folder the stand-in keeps its account in from one start to the next.
    std::filesystem::path standInStorage;
    /// True: no settings are stored before the start, so the app takes it for its very first launch.
    bool firstLaunch = false;
    /// How the game is run: drawn with GL for a test that reads what is drawn.
    PlatformDriver::Options driverOptions;
    /// When set, the player kept on this machine (the offline rounds' record) before the start.
    Json storedUser;
    std::unique_ptr<standin::StandInServer> standIn;
    std::filesystem::path appFolder;
};

/// A player with money to spend and a free weapon slot, logged in to the profile.
class CareerShop : public CareerRoad {
protected:
    CareerShop() { account = Json{{"silver", 5000}, {"currentProfile", {{"weaponsSlots", 4}}}}; }
    void SetUp() override {
        CareerRoad::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        app = contextObject<AppModel>();
        user = contextObject<UserModel>();
        ASSERT_TRUE(app && user);
        ASSERT_TRUE(startCareerLogin(*app, *user));
        ASSERT_TRUE(waitFor([&] { return app->isLoggedInToSocket() && lobbyState() == &LobbyState::PROFILE; }, 30));
        ASSERT_TRUE(waitFor([&] { return !app->locked(); }, 10));
    }
    /// Sends a screen's message to the lobby's table, as its mediator does.
    void tell(const MessageType& type, Json data = Json::object()) {
        auto* lobby = driver->game().engine()->mainContext()->lobbyContext();
        Message m(type, Value(std::move(data)), true, lobby);
        lobby->tryToExecuteCommand(m);
    }
    /// Sends a screen's message to the lobby's table and waits for the server's answer to `action`.
    bool act(const MessageType& type, Json data, int action) {
        const int before = countOf(action);
        tell(type, std::move(data));
        return waitFor([&] { return countOf(action) > before && !app->locked(); }, 10) && (driver->advance(0.2), true);
    }
    /// Closes the daily bonus that greets a login, once it has come, with its own close button, the offer's popup
    /// over it first and an offer that opens after it; false when the panel stays.
    bool closeDailyBonus() {
        if (!waitFor([&] { return shown("dailyBonus.panel"); }, 5)) return true;
        driver->advance(1);
        const bool closed = waitFor(
            [&] {
                road->tapDailyBonusClose();
                driver->advance(0.5);
                return !shown("dailyBonus.panel");
            },
            10);
        if (!closed) return false;
        driver->advance(1);
        if (shown("specialOffer.buyBtn")) {
            driver->press(27);
            driver->advance(0.5);
        }
        return true;
    }
    const ProfileModel& profile() { return *user->currentProfileImmutable(); }

    AppModel* app = nullptr;
    UserModel* user = nullptr;
};

} // namespace mrv::test
