// The real application against the loopback stand-in over real HTTP and TCP: the career button, the login form,
// registration, the game-server list, the socket login and the personal data lead to the profile; the play screen
// and the map selection lead into an online round played by the stand-in's round server with its bots; leaving
// the round brings the player back to the lobby with the account fetched again.
#include "devkit/network/NetworkMonitorModel.hpp"
#include "game/commands/game/ExitWorldCommands.hpp"
#include "game/commands/lobby/LobbyShareCommands.hpp"
#include "game/contexts/MainContext.hpp"
#include "game/contexts/game/GameContext.hpp"
#include "game/contexts/lobby/ILobbyContext.hpp"
#include "game/engine/Engine.hpp"
#include "game/enums/Mod.hpp"
#include "game/models/alert/AlertModel.hpp"
#include "game/models/alert/AlertVo.hpp"
#include "game/models/app/AppModel.hpp"
#include "game/models/chat/ChatModel.hpp"
#include "game/models/communicators/socket/SocketAction.hpp"
#include "game/models/profile/ProfileModel.hpp"
#include "game/models/profile/weapon/ProfileWeaponModel.hpp"
#include "game/models/room/WorldRoomModel.hpp"
#include "game/models/settings/SettingsModel.hpp"
#include "game/models/state/StateModel.hpp"
#include "game/models/state/States.hpp"
#include "game/models/user/UserModel.hpp"
#include "game/views/mediators/lobby/ChatScreenView.hpp"
#include "game/views/mediators/lobby/PlayScreenViews.hpp"
#include "game/views/mediators/lobby/ProfileScreenView.hpp"
#include "game/views/mediators/lobby/WeaponsScreenView.hpp"
#include "platform/display/DisplayObjectContainer.hpp"
#include "platform/runtime/Runtime.hpp"
#include "platform/runtime/Storage.hpp"
#include "platform/text/TextField.hpp"
#include "support/CareerFixture.hpp"
#include "support/Pump.hpp"
#include "support/TourSnapshot.hpp"
#include "support/standIn/StandInAppFolder.hpp"
#include "support/standIn/StandInServer.hpp"

#include "game/models/communicators/http/HTTPService.hpp"
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <iterator>

namespace mrv {
namespace {

using test::CareerRoad;
using test::CareerShop;

TEST_F(CareerShop, RentEquipAndSellAreAppliedWhenAcceptedAndLeftAloneWhenRefused) {
    using W = WeaponsScreenViewMessage;
    const int kRent = SocketAction::RENT_WEAPON.id(), kEquip = SocketAction::EQUIP_WEAPON.id();
    const int kSell = SocketAction::SELL_WEAPON.id();
    const int silver = user->silver();
    ASSERT_GE(silver, 5000);
    const ProfileWeaponModel* beretta = profile().getWeaponByIdImmutable(21);
    ASSERT_TRUE(beretta && !beretta->isRentedForever());
    auto rent = [](int id) {
        return Json{{"itemId", id}, {"operationType", "RENT_WEAPON"}, {"priceSilver", 1200}, {"priceGold", 0}};
    };
    ASSERT_TRUE(act(W::RENT_CLICKED, rent(21), kRent));
    EXPECT_TRUE(profile().getWeaponByIdImmutable(21)->isRentedForever()) << "the rent is accepted";
    EXPECT_LT(user->silver(), silver);
    const int afterRent = user->silver();

    ASSERT_TRUE(profile().getWeaponByIdImmutable(21)->isEquipped()) << "a rented weapon is worn at once";
    ASSERT_TRUE(act(W::UNEQUIP_CLICKED, Json{{"itemId", 21}, {"operationType", "UNEQUIP_WEAPON"}}, kEquip));
    EXPECT_FALSE(profile().getWeaponByIdImmutable(21)->isEquipped()) << "taking it off is accepted";

    // Refused by the server: nothing changes, and the app is free again.
    standIn->refuse(kRent, "NOT_ENOUGH_MONEY");
    standIn->refuse(kEquip, "NOT_ALLOWED");
    standIn->refuse(kSell, "NOT_ALLOWED");
    ASSERT_TRUE(act(W::RENT_CLICKED, rent(40), kRent));
    EXPECT_FALSE(profile().getWeaponByIdImmutable(40)->isRentedForever());
    EXPECT_EQ(user->silver(), afterRent);
    ASSERT_TRUE(act(W::EQUIP_CLICKED, Json{{"itemId", 21}, {"operationType", "EQUIP_WEAPON"}}, kEquip));
    EXPECT_FALSE(profile().getWeaponByIdImmutable(21)->isEquipped());
    ASSERT_TRUE(act(W::SELL_CLICKED, Json{{"itemId", 21}, {"operationType", "SELL_WEAPON"}}, kSell));
    EXPECT_TRUE(profile().getWeaponByIdImmutable(21)->isRentedForever()) << "a refused sale keeps the weapon";
    EXPECT_EQ(user->silver(), afterRent);
    EXPECT_FALSE(app->locked());
    EXPECT_TRUE(app->isLoggedInToSocket());
}

/// The same player, with a maintenance announced after every login.
class CareerAnnounced : public CareerShop {
protected:
    CareerAnnounced() { maintenanceInSeconds = 90; }
};

TEST_F(CareerAnnounced, TheMaintenanceIsCountedDownAndChatIsEchoedToTheLobby) {
    ASSERT_TRUE(waitFor([&] { return app->socketServerRestartInSec() > 0; }, 10)) << "the announcement is taken";
    EXPECT_EQ(app->socketServerRestartInSec(), 90);
    EXPECT_TRUE(app->isLoggedInToSocket()) << "an announcement ends nothing";

    auto* chat = contextObject<ChatModel>();
    ASSERT_NE(chat, nullptr);
    ASSERT_TRUE(act(ChatScreenViewMessage::MESSAGE_SEND, Json{{"userId", 0}, {"message", "hello all"}},
                    SocketAction::CHAT.id()));
    EXPECT_TRUE(waitFor(
        [&] {
            const ChatUnitModel* latest = chat->latestChatMessage();
            return latest && latest->message().find("hello all") != std::string::npos;
        },
        10))
        << "the echo comes back as a chat push";
    EXPECT_FALSE(app->locked());
}

/// The career login with the connection dropped right after the answer to one of its socket steps.
class CareerLoginDrop : public CareerRoad, public ::testing::WithParamInterface<int> {
protected:
    CareerLoginDrop() {
        // The offline missions are sent (56) only for a player kept here whose missions earned a reward offline.
        if (GetParam() == SocketAction::GET_MISSION_REWARD.id())
            storedUser = Json{
                {"currentProfile", {{"missions", Json::array({Json{{"missionId", 101}, {"rewardReceived", 3}}})}}}};
    }
};

TEST_F(CareerRoad, LoginLobbyOnlineRoundAndBackToTheLobby) {
    AppModel* app = contextObject<AppModel>();
    ASSERT_NE(app, nullptr);
    // The probe finds the stand-in: the network is online, so the career opens.
    ASSERT_TRUE(waitFor([&] {
        auto* monitor = contextObject<NetworkMonitorModel>();
        return monitor && monitor->online();
    }));
    UserModel* user = contextObject<UserModel>();
    ASSERT_NE(user, nullptr);
    // Online, the menu may start the career by itself; otherwise its button does. The form's login names the
    // account, which starts the registration.
    ASSERT_TRUE(waitFor(
        [&] {
            if (shown("register.loginBtn"))
                driver->tap("register.loginBtn");
            else if (shown("mainScreen.careerBtn") && !app->locked())
                driver->tap("mainScreen.careerBtn");
            driver->advance(0.5);
            return !user->accountId().empty();
        },
        30))
        << "the login form opens and logs in";
    ASSERT_TRUE(waitFor([&] { return app->isLoggedInToSocket() && lobbyState() == &LobbyState::PROFILE; }, 30))
        << "the career login reaches the profile";
    EXPECT_EQ(app->selectedMod(), &Mod::CAREER);
    EXPECT_FALSE(app->locked());
    EXPECT_EQ(user->id(), 1) << "the login answer's user id";
    EXPECT_EQ(user->nickname(), "Lanklin") << "the personal data's nickname overwrites the form's";
    for (int action : {1, 26, 2})
        EXPECT_EQ(countOf(action), 1) << "action " << action;
    // The server's daily bonus follows the login; its panel stays until closed.
    ASSERT_TRUE(waitFor([&] { return shown("dailyBonus.panel"); }, 10)) << "the daily bonus is shown";
    ASSERT_TRUE(tapWhenShown("popup.closeBtn"));
    ASSERT_TRUE(waitFor([&] { return !shown("dailyBonus.panel"); }, 5));

    ASSERT_TRUE(tapWhenShown("profile.playBtn"));
    ASSERT_TRUE(waitFor([&] { return lobbyState() == &LobbyState::PLAY; }, 10));
    ASSERT_TRUE(tapWhenShown("playScreen.deathmatch"));
    ASSERT_TRUE(waitFor([&] { return lobbyState() == &LobbyState::MAP_SELECTION; }, 10));
    driver->advance(0.5);
    ASSERT_TRUE(tapWhenShown("mapSelection.map1"));
    driver->advance(0.5);
    ASSERT_TRUE(tapWhenShown("mapSelection.playBtn"));
    ASSERT_TRUE(waitFor([&] { return game() && game()->running(); }, 60)) << "the online round never ran";
    EXPECT_EQ(app->currentMapId(), 1);
    EXPECT_EQ(app->selectedMod(), &Mod::CAREER);
    // The stand-in's round server sends the player's room and the bots it adds.
    ASSERT_TRUE(waitFor([&] { return game()->worldRoomModelImmutable().userMapImmutable().size() >= 2; }, 20))
        << "bots join the online round";
    EXPECT_TRUE(game()->worldRoomModelImmutable().userMapImmutable().count(user->id()));
    driver->advance(3);
    EXPECT_GT(countOf(36) + countOf(12) + countOf(13) + countOf(14), 0) << "the round's requests reach the stand-in";

    // Leaving: Esc shows the score grid with the exit button, which asks; OK quits the room, and the lobby
    // fetches the account again.
    const int personalData = countOf(2);
    driver->press(27);
    ASSERT_TRUE(tapWhenShown("inGame.exitBtn"));
    ASSERT_TRUE(tapWhenShown("alert.okBtn")) << "leaving asks first";
    ASSERT_TRUE(waitFor([&] { return app->currentMapId() == 0 && (!game() || !game()->parent()); }, 30))
        << "back in the lobby";
    ASSERT_TRUE(waitFor([&] { return countOf(2) > personalData && !app->locked(); }, 30))
        << "locked " << app->locked() << ", quits " << countOf(8) << ", personal data " << countOf(2);
    EXPECT_EQ(countOf(8), 1) << "one QUIT";
    EXPECT_TRUE(app->isLoggedInToSocket()) << "still logged in to the career";
    EXPECT_NE(lobbyState(), &LobbyState::MAIN_MENU);
}

// The play screen's quick game, whose game type the back end picks: its answer opens a round of one of the mode's
// maps, and the app taken for it is free again.
TEST_F(CareerShop, TheQuickGameOpensARoundAndFreesTheApp) {
    ASSERT_TRUE(closeDailyBonus());
    ASSERT_TRUE(tapWhenShown("profile.playBtn"));
    ASSERT_TRUE(waitFor([&] { return lobbyState() == &LobbyState::PLAY; }, 10));
    driver->advance(0.5);
    tell(PlayScreenViewMessage::FAST_START);
    ASSERT_TRUE(waitFor([&] { return game() && game()->running(); }, 60))
        << "locked " << app->locked() << ", quick games asked " << countOf(SocketAction::JOIN_OR_CREATE_RANDOM.id());
    EXPECT_EQ(countOf(SocketAction::JOIN_OR_CREATE_RANDOM.id()), 1);
    EXPECT_NE(app->currentMapId(), 0);
    EXPECT_FALSE(app->locked());
}

// A round's way to a lobby screen: the screen is opened once the account is fetched again, and the app is
// unlocked, the clothes screen (on which a refresh of the account changes no screen) as well as another.
TEST_F(CareerShop, LeavingARoundForALobbyScreenOpensItUnlocked) {
    for (const LobbyState* screen : {&LobbyState::WEAPONS, &LobbyState::CLOTHES}) {
        SCOPED_TRACE(std::string(screen->name()));
        ASSERT_TRUE(road->enterCareerRound(1));
        const int personalData = countOf(2);
        game()->executeCommand(classKey<PromptToExitWorldCommand>(),
                               Json{{"dontAlert", true}, {"lobbyState", std::string(screen->name())}});
        ASSERT_TRUE(waitFor([&] { return countOf(2) > personalData && lobbyState() == screen; }, 30))
            << "quits " << countOf(8) << ", personal data " << countOf(2);
        EXPECT_TRUE(waitFor([&] { return !app->locked(); }, 10)) << "the lobby takes taps again";
        road->showLobby(LobbyState::PROFILE);
        ASSERT_TRUE(waitFor([&] { return lobbyState() == &LobbyState::PROFILE && !app->locked(); }, 10));
    }
}

// The sign-in that the leaderboards ask for: the alert's OK locks the app for the games service, whose account is
// then registered with the server; its answer frees the app.
TEST_F(CareerShop, TheSignInAlertEndsWithTheServicesAccountRegisteredAndTheAppFree) {
    tell(ProfileScreenViewMessage::LEADERS_CLICKED,
         Json{{"signInTitle", "alert_sign_in_leaders_title"}, {"signInText", "alert_sign_in_leaders_text"}});
    ASSERT_TRUE(waitFor([&] { return shown("alert.okBtn"); }, 5)) << "the sign-in is offered";
    driver->tap("alert.okBtn");
    EXPECT_TRUE(app->locked());
    const int registrations = countOf(SocketAction::GOOGLE_REGISTER.id());
    EXPECT_TRUE(waitFor([&] { return !app->locked(); }, 10))
        << "registrations " << countOf(SocketAction::GOOGLE_REGISTER.id()) - registrations;
    EXPECT_EQ(countOf(SocketAction::GOOGLE_REGISTER.id()), registrations + 1);
    EXPECT_EQ(user->accountId().rfind("fighter_", 0), 0u) << user->accountId();
}

TEST_P(CareerLoginDrop, ADisconnectAtAnyStepEndsOnTheMainMenuUnlocked) {
    const int step = GetParam();
    AppModel* app = contextObject<AppModel>();
    UserModel* user = contextObject<UserModel>();
    ASSERT_TRUE(app && user);
    standIn->disconnectAfter(step);
    ASSERT_TRUE(startCareerLogin(*app, *user));
    ASSERT_TRUE(waitFor([&] { return countOf(step) > 0; }, 30)) << "the login reaches step " << step;
    // A lost connection may be told in an alert; once it is closed the player is on the main menu, free to act.
    ASSERT_TRUE(closeAlertsToTheMenu(*app))
        << "step " << step << ": locked " << app->locked() << ", logged in " << app->isLoggedInToSocket()
        << ", lobby state " << (lobbyState() ? std::string(lobbyState()->name()) : std::string("none"));
    EXPECT_FALSE(app->isLoggedInToSocket());
    driver->advance(3);
    EXPECT_EQ(lobbyState(), &LobbyState::MAIN_MENU) << "the career is not started again by itself";
    EXPECT_FALSE(app->locked());
}

// Login (1), the offline missions (56), the catalogue (26), the personal data (2), the lobby's players (4) and the
// chat's history (45).
INSTANTIATE_TEST_SUITE_P(EachSocketStep, CareerLoginDrop, ::testing::Values(1, 56, 26, 2, 4, 45));

/// The career login with one of its HTTP calls failing.
class CareerLoginHttpFailure : public CareerRoad, public ::testing::WithParamInterface<const char*> {};

TEST_P(CareerLoginHttpFailure, AFailedCallEndsOnTheMainMenuUnlocked) {
    const std::string path = GetParam();
    AppModel* app = contextObject<AppModel>();
    UserModel* user = contextObject<UserModel>();
    ASSERT_TRUE(app && user);
    standIn->failHttp(path);
    ASSERT_TRUE(startCareerLogin(*app, *user));
    ASSERT_TRUE(waitFor(
        [&] {
            const auto paths = standIn->httpPaths();
            return std::any_of(paths.begin(), paths.end(), [&](const std::string& p) { return p.rfind(path, 0) == 0; });
        },
        30))
        << "the login reaches " << path;
    // The failure is told in an alert; once it is closed the player is on the main menu, free to act.
    EXPECT_TRUE(waitFor([&] { return shown("alert.okBtn"); }, 10)) << "a failed call is told";
    ASSERT_TRUE(closeAlertsToTheMenu(*app)) << path << ": locked " << app->locked() << ", lobby state "
                                            << (lobbyState() ? std::string(lobbyState()->name()) : std::string("none"));
    EXPECT_FALSE(app->isLoggedInToSocket());
    EXPECT_EQ(countOf(1), 0) << "no socket login follows";
}

INSTANTIATE_TEST_SUITE_P(EachHttpStep, CareerLoginHttpFailure,
                         ::testing::Values("/service/android/register", "/service/zones"));

/// A newcomer: the account the registration made has no profile yet.
class CareerNewcomer : public CareerRoad {
protected:
    CareerNewcomer() { account = Json{{"currentProfile", nullptr}}; }
};

TEST_F(CareerNewcomer, RegistrationAndTheFirstProfileLeadToTheProfileScreen) {
    AppModel* app = contextObject<AppModel>();
    UserModel* user = contextObject<UserModel>();
    ASSERT_TRUE(app && user);
    ASSERT_TRUE(startCareerLogin(*app, *user));
    ASSERT_TRUE(waitFor([&] { return app->isLoggedInToSocket() && lobbyState() == &LobbyState::PROFILE; }, 30))
        << "the first profile's road ends on the profile";
    const auto paths = standIn->httpPaths();
    EXPECT_NE(std::find(paths.begin(), paths.end(), "/service/android/register"), paths.end()) << "registered";
    EXPECT_EQ(countOf(SocketAction::CHOOSE_FIRST_PROFILE.id()), 1) << "the profile is chosen once";
    const ProfileModel* profile = user->currentProfileImmutable();
    ASSERT_NE(profile, nullptr);
    EXPECT_EQ(profile->level(), 0);
    ASSERT_NE(profile->getWeaponByIdImmutable(20), nullptr);
    EXPECT_TRUE(profile->getWeaponByIdImmutable(20)->isEquipped()) << "the first profile's pistol";
    EXPECT_TRUE(JsonReader(standIn->account()).at("currentProfile").is_object()) << "the server keeps it";
    ASSERT_TRUE(waitFor([&] { return !app->locked(); }, 10));
}

/// The very first launch: nothing is stored yet, so the lobby starts the tutorial by itself.
class FirstLaunchOnline : public CareerRoad {
protected:
    FirstLaunchOnline() { firstLaunch = true; }
};

TEST_F(FirstLaunchOnline, TheStatisticsServerIsToldThatTheTutorialWasJoined) {
    auto* monitor = contextObject<NetworkMonitorModel>();
    ASSERT_NE(monitor, nullptr);
    const std::string path = HTTPService::LOG_TUTORIAL_LAUNCH.url();
    auto told = [&] {
        const auto paths = standIn->httpPaths();
        return std::count(paths.begin(), paths.end(), path);
    };
    ASSERT_TRUE(waitFor([&] { return told() > 0; }, 30))
        << "the first launch reports the tutorial's start; online: " << monitor->online();
    driver->advance(2);
    EXPECT_EQ(told(), 1) << "once per launch";
}

/// The newest configuration, fetched when the career is chosen, raises one of its flags.
class CareerConfigFlag : public CareerRoad, public ::testing::WithParamInterface<const char*> {};

TEST_P(CareerConfigFlag, ARaisedFlagStopsTheCareerAndItsAlertOffersPractice) {
    AppModel* app = contextObject<AppModel>();
    ASSERT_NE(app, nullptr);
    std::ifstream in(appFolder / "factoriesConfig.json");
    Json config = parseJson(std::string(std::istreambuf_iterator<char>(in), {})).value_or(Json::object());
    ASSERT_TRUE(config["modelFactory"][GetParam()].is_object());
    config["modelFactory"][GetParam()]["value"] = true;
    standIn->serveConfig(config.dump());
    ASSERT_TRUE(waitFor([&] {
        auto* monitor = contextObject<NetworkMonitorModel>();
        return monitor && monitor->online();
    }));
    // The career button, once the menu is free; the raised flag's alert may already lie over it.
    ASSERT_TRUE(waitFor(
        [&] {
            return shown("alert.okBtn") ||
                   (!app->locked() && shown("mainScreen.careerBtn") && road->reachable("mainScreen.careerBtn"));
        },
        10));
    if (!shown("alert.okBtn")) driver->tap("mainScreen.careerBtn");
    ASSERT_TRUE(waitFor([&] { return shown("alert.okBtn"); }, 15)) << GetParam() << " is told";
    driver->advance(1);
    EXPECT_FALSE(shown("register.loginBtn")) << "no login form";
    EXPECT_EQ(countOf(1), 0) << "no socket login";
    EXPECT_FALSE(standIn->connected());
    // Practice is offered instead, and taken.
    ASSERT_TRUE(tapWhenShown(std::string(GetParam()) == "Boolean$forceUpdate" ? "alert.cancelBtn" : "alert.okBtn"));
    ASSERT_TRUE(waitFor([&] { return lobbyState() == &LobbyState::PLAY && !app->locked(); }, 15))
        << "lobby state " << (lobbyState() ? std::string(lobbyState()->name()) : std::string("none"));
    EXPECT_EQ(app->selectedMod(), &Mod::ARENA_SP);
    EXPECT_TRUE(waitFor([&] { return shown("playScreen.deathmatch"); }, 10));
}

INSTANTIATE_TEST_SUITE_P(EachFlag, CareerConfigFlag,
                         ::testing::Values("Boolean$forceUpdate", "Boolean$serverUnderMaintenance"));

class CareerWithoutServers : public CareerRoad {
protected:
    CareerWithoutServers() { zoneListed = false; }
};

TEST_F(CareerWithoutServers, AnEmptyServerListOffersTheUpdateAndLeavesTheMenuToUse) {
    AppModel* app = contextObject<AppModel>();
    UserModel* user = contextObject<UserModel>();
    ASSERT_TRUE(app && user);
    ASSERT_TRUE(startCareerLogin(*app, *user));
    ASSERT_TRUE(waitFor([&] { return shown("alert.okBtn") && !app->locked(); }, 30))
        << "the empty list is told; locked " << app->locked();
    auto* alerts = contextObject<AlertModel>();
    ASSERT_TRUE(alerts && alerts->alertVo());
    EXPECT_EQ(alerts->alertVo()->ok().command, classKey<OpenInMarketCommand>()) << "the update alert";
    EXPECT_EQ(countOf(SocketAction::LOGIN.id()), 0) << "nothing to connect to";
    // Closed, the alert leaves the main menu to be used, and career is not started again by itself.
    alerts->hide();
    ASSERT_TRUE(waitFor([&] { return shown("mainScreen.careerBtn") && !shown("alert.okBtn"); }, 10));
    driver->advance(3);
    EXPECT_EQ(lobbyState(), &LobbyState::MAIN_MENU);
    EXPECT_FALSE(shown("alert.okBtn"));
    EXPECT_FALSE(app->locked());
}

} // namespace
} // namespace mrv
