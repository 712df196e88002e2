// The real application against the loopback stand-in over real HTTP and TCP: the career button, the login form,
// registration, the game-server list, the socket login and the personal data lead to the profile; the play screen
// and the map selection lead into an online round played by the stand-in's round server with its bots; leaving
// the round brings the player back to the lobby with the account fetched again.
#include "devkit/network/NetworkMonitorModel.hpp"
#include "game/contexts/MainContext.hpp"
#include "game/contexts/game/GameContext.hpp"
#include "game/engine/Engine.hpp"
#include "game/enums/Mod.hpp"
#include "game/models/app/AppModel.hpp"
#include "game/models/room/WorldRoomModel.hpp"
#include "game/models/settings/SettingsModel.hpp"
#include "game/models/state/StateModel.hpp"
#include "game/models/state/States.hpp"
#include "game/models/user/UserModel.hpp"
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
            standin::StandInOptions{build / "assets", build / "assets/enums", 0, 40});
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

    std::unique_ptr<standin::StandInServer> standIn;
    fs::path appFolder;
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

} // namespace
} // namespace mrv
