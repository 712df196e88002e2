// The real application against the loopback stand-in over real HTTP and TCP: the career button, the login form,
// registration, the game-server list, the socket login and the personal data lead to the profile; the play screen
// and the map selection lead into an online round played by the stand-in's round server with its bots; leaving
// the round brings the player back to the lobby with the account fetched again.
#include "devkit/network/NetworkMonitorModel.hpp"
#include "game/commands/game/ExitWorldCommands.hpp"
#include "game/contexts/MainContext.hpp"
#include "game/contexts/game/GameContext.hpp"
#include "game/contexts/lobby/ILobbyContext.hpp"
#include "game/engine/Engine.hpp"
#include "game/enums/Mod.hpp"
#include "game/models/app/AppModel.hpp"
#include "game/models/chat/ChatModel.hpp"
#include "game/models/communicators/socket/SocketAction.hpp"
#include "game/models/profile/ProfileModel.hpp"
#include "game/models/room/WorldRoomModel.hpp"
#include "game/models/settings/SettingsModel.hpp"
#include "game/models/state/StateModel.hpp"
#include "game/models/state/States.hpp"
#include "game/models/user/UserModel.hpp"
#include "game/views/mediators/lobby/ChatScreenView.hpp"
#include "game/views/mediators/lobby/WeaponsScreenView.hpp"
#include "platform/display/DisplayObjectContainer.hpp"
#include "platform/runtime/Runtime.hpp"
#include "platform/runtime/Storage.hpp"
#include "platform/text/TextField.hpp"
#include "support/AppFixture.hpp"
#include "support/Pump.hpp"
#include "support/TourSnapshot.hpp"
#include "support/standIn/StandInAppFolder.hpp"
#include "support/standIn/StandInServer.hpp"

#include <algorithm>
#include <filesystem>
#include <functional>
#include <gtest/gtest.h>

namespace mrv {
namespace {

namespace fs = std::filesystem;

class CareerRoad : public test::AppFixture {
protected:
    void SetUp() override {
#if defined(__SANITIZE_ADDRESS__)
        GTEST_SKIP() << "the whole application's teardown is not yet clean under AddressSanitizer";
#endif
        const fs::path build(MRV_BINARY_DIR);
        if (!fs::exists(build / "assets/levels/warehouse/phys.json")) GTEST_SKIP() << "the asset build is off";
        standIn = std::make_unique<standin::StandInServer>(
            standin::StandInOptions{build / "assets", build / "assets/enums", 0, 40, account, maintenanceInSeconds});
        // The round server fills the item enumerations before the game starts to read them.
        ASSERT_TRUE(test::pumpUntil([&] { return standIn->ready(); }, [] {}, 30000));
        appFolder = standin::makeAppFolder(build, standIn->httpUrl(), "career");
        makeDriver({}, appFolder);
        driver->runtime().storage().write(std::string(SettingsModel::SLOT),
                                          Json{{"snapshot", {{"initialLaunch", false}, {"localeCode", "en"}}}});
        // A player who has walked the guided tour: no step covers the lobby.
        driver->runtime().storage().write(test::kTourSlot, test::walkedTourSnapshot(build));
        driver->start();
        ASSERT_TRUE(waitFor([&] { return driver->find("mainScreen.careerBtn") != nullptr; }, 60));
    }
    void TearDown() override {
        test::AppFixture::TearDown();
        standIn.reset();
        std::error_code ignored;
        if (!appFolder.empty()) fs::remove_all(appFolder, ignored);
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
    int countOf(int action) {
        const auto actions = standIn->receivedActions();
        return int(std::count(actions.begin(), actions.end(), action));
    }
    bool shown(const std::string& name) { return road->shown(name); }
    bool tapWhenShown(const std::string& name, int seconds = 10) { return road->tapWhenShown(name, seconds); }

    /// Opens the career and walks the login form until the account is named; false when it never is.
    bool startCareerLogin(AppModel& app, UserModel& user) {
        if (!waitFor([&] {
                auto* monitor = contextObject<NetworkMonitorModel>();
                return monitor && monitor->online();
            }))
            return false;
        return waitFor(
            [&] {
                if (shown("register.loginBtn"))
                    driver->tap("register.loginBtn");
                else if (shown("mainScreen.careerBtn") && !app.locked())
                    driver->tap("mainScreen.careerBtn");
                driver->advance(0.5);
                return !user.accountId().empty();
            },
            30);
    }

    /// Merged over the stand-in's career account.
    Json account = Json::object();
    /// Above 0: every login is followed by a maintenance announcement with this delay.
    int maintenanceInSeconds = 0;
    std::unique_ptr<standin::StandInServer> standIn;
    fs::path appFolder;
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
    /// Sends a screen's message to the lobby's table and waits for the server's answer to `action`.
    bool act(const MessageType& type, Json data, int action) {
        const int before = countOf(action);
        auto* lobby = driver->game().engine()->mainContext()->lobbyContext();
        Message m(type, Value(std::move(data)), true, lobby);
        lobby->tryToExecuteCommand(m);
        return waitFor([&] { return countOf(action) > before && !app->locked(); }, 10) && (driver->advance(0.2), true);
    }
    const ProfileModel& profile() { return *user->currentProfileImmutable(); }

    AppModel* app = nullptr;
    UserModel* user = nullptr;
};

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
class CareerLoginDrop : public CareerRoad, public ::testing::WithParamInterface<int> {};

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

TEST_P(CareerLoginDrop, ADisconnectAtAnyStepEndsOnTheMainMenuUnlocked) {
    const int step = GetParam();
    AppModel* app = contextObject<AppModel>();
    UserModel* user = contextObject<UserModel>();
    ASSERT_TRUE(app && user);
    standIn->disconnectAfter(step);
    ASSERT_TRUE(startCareerLogin(*app, *user));
    ASSERT_TRUE(waitFor([&] { return countOf(step) > 0; }, 30)) << "the login reaches step " << step;
    // A lost connection may be told in an alert; once it is closed the player is on the main menu, free to act.
    ASSERT_TRUE(waitFor(
        [&] {
            if (shown("alert.okBtn") && !app->locked()) driver->tap("alert.okBtn");
            return lobbyState() == &LobbyState::MAIN_MENU && shown("mainScreen.careerBtn") && !app->locked() &&
                   !shown("alert.okBtn");
        },
        30))
        << "step " << step << ": locked " << app->locked() << ", logged in " << app->isLoggedInToSocket()
        << ", lobby state " << (lobbyState() ? std::string(lobbyState()->name()) : std::string("none"));
    EXPECT_FALSE(app->isLoggedInToSocket());
    driver->advance(3);
    EXPECT_EQ(lobbyState(), &LobbyState::MAIN_MENU) << "the career is not started again by itself";
    EXPECT_FALSE(app->locked());
}

// Login (1), the catalogue (26) and the personal data (2).
INSTANTIATE_TEST_SUITE_P(EachSocketStep, CareerLoginDrop, ::testing::Values(1, 26, 2));

} // namespace
} // namespace mrv
