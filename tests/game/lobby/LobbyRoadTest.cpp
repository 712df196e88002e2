// The real application, started in process on the test runtime: from the start-up to the lobby's main menu,
// offline, and on into practice.
#include "core/factory/ClassRegistry.hpp"
#include "game/contexts/MainContext.hpp"
#include "game/contexts/game/GameContext.hpp"
#include "game/engine/Engine.hpp"
#include "game/enums/ItemEnums.hpp"
#include "game/enums/Mod.hpp"
#include "game/models/app/AppModel.hpp"
#include "game/models/communicators/socket/LocalSocketConnectionModel.hpp"
#include "game/models/communicators/socket/SocketCommunicatorModel.hpp"
#include "game/models/communicators/socket/SocketCommunicatorProxyModel.hpp"
#include "game/models/profile/ProfileModel.hpp"
#include "game/models/settings/SettingsModel.hpp"
#include "game/models/state/StateModel.hpp"
#include "game/models/state/States.hpp"
#include "game/models/user/UserModel.hpp"
#include "game/server/socket/AbstractSocketServerContext.hpp"
#include "game/views/ui/lobby/MainScreenUI.hpp"
#include "platform/display/Stage.hpp"
#include "platform/runtime/Log.hpp"
#include "platform/runtime/Runtime.hpp"
#include "platform/runtime/Storage.hpp"
#include "platform/text/TextField.hpp"
#include "support/AppFixture.hpp"

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <gtest/gtest.h>
#include <unistd.h>

namespace mrv {
namespace {

// SetUp makes the driver but does not start the application. Each test first decides what the
// storage holds, because the settings found there choose between the main menu and the tutorial,
// and then calls driver->start() and waits for the log line "Lobby context created".
class LobbyRoad : public test::AppFixture {
protected:
    // The skip leaves before a driver exists, and GoogleTest then leaves out the test body too.
    // The log is heard from before the start, because logged() has to find lines of the start-up.
    void SetUp() override {
        if (!assetsBuilt("ui/ui_part0.xml")) GTEST_SKIP() << "the asset build is off";
        makeDriver({.gl = true});
        hearLog();
    }
    // Looks a state model up by name, since the lobby's and the main one share the type
    // StateModel. The result is a plain pointer into the running application, null when the
    // factory yields no object, so callers assert it before use. The cast is unchecked and rests
    // on the key naming the same type.
    const StateModel* stateModel(const char* name) {
        Value v = driver->game().viewFactory().getInstance(typeKey<const StateModel>(), {}, name);
        return v.isObject() ? static_cast<const StateModel*>(v.asObject().pointer.get()) : nullptr;
    }
    AppModel* appModel() {
        Value v = driver->game().contextFactory().getInstance(typeKey<AppModel>());
        return v.isObject() ? static_cast<AppModel*>(v.asObject().pointer.get()) : nullptr;
    }
};

TEST_F(LobbyRoad, AnOfflineLaunchAfterTheFirstShowsTheMainMenu) {
    // Not the first launch: the settings say the tutorial was offered already.
    driver->runtime().storage().write(std::string(SettingsModel::SLOT),
                                      Json{{"snapshot", {{"initialLaunch", false}, {"localeCode", "en"}}}});
    driver->start();
    const bool made = waitFor([&] { return logged("Lobby context created"); });
    ASSERT_TRUE(made) << "the lobby was never made; last line: " << (lines.empty() ? "" : lines.back());
    driver->advance(4);
    driver->frames(2);
    driver->savePng(test::PlatformDriver::picturesFolder() / "lobby_road_main_menu.png");
    AppModel* app = appModel();
    const auto* lobby = stateModel("lobbyStateModel");
    const auto* main = stateModel("mainStateModel");
    ASSERT_TRUE(lobby && main);
    EXPECT_EQ(main->currentState(), &MainState::LOBBY);
    EXPECT_EQ(lobby->currentState(), &LobbyState::MAIN_MENU);
    ASSERT_NE(app, nullptr);
    EXPECT_EQ(app->currentMapId(), 0);
    EXPECT_EQ(app->selectedMod(), nullptr) << "nothing is chosen before the player chooses";

    // Practice: the mode is chosen and the in-process connection is opened (the disconnect of a missing
    // in-process server clears the mode again, so the choice is seen as it happens).
    std::vector<const Mod*> chosen;
    // The listener has to stand before the tap, and it notes the mode at each change, a cleared
    // one as null. If practice is chosen and then dropped, the list reads ARENA_SP, null, and
    // front() is still the choice the button made.
    app->addMessageListener(AppModelMessage::SELECTED_MOD_CHANGED,
                            [&](IMessage&) { chosen.push_back(app->selectedMod()); });
    ASSERT_TRUE(driver->tap("mainScreen.practiceBtn"));
    ASSERT_FALSE(chosen.empty());
    EXPECT_EQ(chosen.front(), &Mod::ARENA_SP);
    // The lobby is uncovered again on the way into practice: a returning player never gets the tutorial.
    driver->advance(4);
    // The whole list is searched, because a tutorial mode that was chosen and cleared again would
    // not show in the mode the app holds now.
    EXPECT_EQ(std::count(chosen.begin(), chosen.end(), &Mod::SINGLE), 0);
    EXPECT_FALSE(driver->game().contextFactory().get<ISettingsModel>()->initialTutorialStarted());
}

// Debug mode changes what a first launch does: career is the first mode chosen, and the tutorial
// must not be noted as started. The mode comes from the arguments, so isDebugMode is asserted
// before anything is concluded from the choice.
TEST_F(LobbyRoad, InDebugModeAFirstLaunchStartsAMadeUpCareerLoginInsteadOfTheTutorial) {
    // Empty storage, and the second start-up argument says debug mode.
    driver->start({"false", "true"});
    ASSERT_TRUE(waitFor([&] { return logged("Lobby context created"); }));
    AppModel* app = appModel();
    ASSERT_NE(app, nullptr);
    ASSERT_TRUE(app->isDebugMode());
    std::vector<const Mod*> chosen;
    app->addMessageListener(AppModelMessage::SELECTED_MOD_CHANGED,
                            [&](IMessage&) { chosen.push_back(app->selectedMod()); });
    driver->advance(4);
    ASSERT_FALSE(chosen.empty()) << "the first uncovering of the lobby starts something";
    EXPECT_EQ(chosen.front(), &Mod::CAREER);
    EXPECT_EQ(std::count(chosen.begin(), chosen.end(), &Mod::SINGLE), 0) << "and no tutorial";
    EXPECT_FALSE(driver->game().contextFactory().get<ISettingsModel>()->initialTutorialStarted());
}

TEST_F(LobbyRoad, AFirstLaunchLogsInToTheInProcessServerAndPlaysTheTutorial) {
    // Empty storage: the lobby starts the tutorial, whose login, catalogue, personal data and room answers come
    // from the in-process server and must each move the lobby on.
    driver->start();
    ASSERT_TRUE(waitFor([&] { return logged("Lobby context created"); }));
    // Looked up afresh at each poll, because the game context is made while the test waits. A null
    // context, or one of another type, makes the cast null, which the condition reads as not
    // playing yet.
    auto game = [&] { return dynamic_cast<GameContext*>(driver->game().engine()->mainContext()->gameContext()); };
    // Time moves in steps of 0.05 inside the condition, so the round is seen soon after it starts
    // to run and not after a long jump. The last argument bounds the wait.
    const bool playing = waitFor(
        [&] {
            driver->advance(0.05);
            return game() && game()->running();
        },
        60);
    ASSERT_TRUE(playing) << "the tutorial round never ran; last line: " << (lines.empty() ? "" : lines.back());
    AppModel* app = appModel();
    ASSERT_NE(app, nullptr);
    EXPECT_NE(app->currentMapId(), 0);
    EXPECT_EQ(app->selectedMod(), &Mod::SINGLE);
    EXPECT_FALSE(app->locked()) << "the player can act in the tutorial";
    const auto* main = stateModel("mainStateModel");
    ASSERT_TRUE(main);
    EXPECT_EQ(main->currentState(), &MainState::GAME);
    driver->savePng(test::PlatformDriver::picturesFolder() / "lobby_road_tutorial.png");
}

TEST_F(LobbyRoad, TheMissionsButtonLeadsThroughTheMissionSelectionIntoTheFirstMission) {
    driver->runtime().storage().write(std::string(SettingsModel::SLOT),
                                      Json{{"snapshot", {{"initialLaunch", false}, {"localeCode", "en"}}}});
    driver->start();
    ASSERT_TRUE(waitFor([&] { return logged("Lobby context created"); }));
    driver->advance(4);
    driver->frames(2);
    const auto* lobby = stateModel("lobbyStateModel");
    AppModel* app = appModel();
    ASSERT_TRUE(lobby && app);
    ASSERT_TRUE(driver->tap("mainScreen.missionsBtn"));
    ASSERT_TRUE(waitFor(
        [&] {
            driver->advance(0.05);
            return lobby->currentState() == &LobbyState::MISSION_SELECTION;
        },
        60))
        << "the in-process login ends on the mission selection; last line: " << (lines.empty() ? "" : lines.back());
    driver->advance(1.5);
    driver->frames(2);
    driver->savePng(test::PlatformDriver::picturesFolder() / "lobby_road_mission_selection.png");

    ASSERT_TRUE(driver->tap("missionSelection.mission101")) << "a new player's first mission has a card";
    // The mission's popup tells its task and rewards; its start button starts it.
    driver->advance(0.5);
    driver->frames(2);
    driver->savePng(test::PlatformDriver::picturesFolder() / "popup_mission_over_mission_selection.png");
    ASSERT_TRUE(driver->tap("missionInfo.startBtn"));
    auto game = [&] { return dynamic_cast<GameContext*>(driver->game().engine()->mainContext()->gameContext()); };
    ASSERT_TRUE(waitFor(
        [&] {
            driver->advance(0.05);
            return game() && game()->running();
        },
        60))
        << "the mission's round never ran; last line: " << (lines.empty() ? "" : lines.back());
    // The number runs through the whole road: the card missionSelection.mission101 stands for
    // mission 101, and its round opens the map with the id 101.
    EXPECT_EQ(app->currentMapId(), 101);
    driver->savePng(test::PlatformDriver::picturesFolder() / "lobby_road_mission_101.png");
}

// A card whose mission the profile no longer holds (the screen keeps its cards until it is shown again) has nothing
// to tell in its popup, and the mission starts only from the popup: the tap does nothing.
TEST_F(LobbyRoad, AMissionCardWithoutItsProfileRecordStartsNothing) {
    driver->runtime().storage().write(std::string(SettingsModel::SLOT),
                                      Json{{"snapshot", {{"initialLaunch", false}, {"localeCode", "en"}}}});
    driver->start();
    ASSERT_TRUE(waitFor([&] { return logged("Lobby context created"); }));
    driver->advance(4);
    driver->frames(2);
    const auto* lobby = stateModel("lobbyStateModel");
    AppModel* app = appModel();
    ASSERT_TRUE(lobby && app);
    ASSERT_TRUE(driver->tap("mainScreen.missionsBtn"));
    ASSERT_TRUE(waitFor(
        [&] {
            driver->advance(0.05);
            return lobby->currentState() == &LobbyState::MISSION_SELECTION;
        },
        60));
    driver->advance(1.5);
    Value user = driver->game().contextFactory().getInstance(typeKey<UserModel>());
    ASSERT_TRUE(user.isObject());
    ProfileModel* profile = static_cast<UserModel*>(user.asObject().pointer.get())->currentProfile();
    ASSERT_TRUE(profile && profile->getMissionByIdImmutable(101));
    // The record goes while the mission selection is already shown, so the card stays on the
    // screen without one. The two asserts around this line prove that mission 101 was there before
    // and is gone after.
    profile->missionMap().erase(101);
    ASSERT_EQ(profile->getMissionByIdImmutable(101), nullptr);

    // The tap itself must succeed: if the card were gone too, the checks below would hold without
    // testing anything. The 2 that pass after it are more than the 0.5 after which the other tests
    // find the popup open.
    ASSERT_TRUE(driver->tap("missionSelection.mission101"));
    driver->advance(2);
    EXPECT_FALSE(road->shown("missionInfo.startBtn")) << "no popup";
    EXPECT_EQ(app->currentMapId(), 0) << "no round";
    EXPECT_EQ(lobby->currentState(), &LobbyState::MISSION_SELECTION);
    EXPECT_FALSE(app->locked());
}

// Plays mission 101 to two stars, tears the application down, and starts a second one on the files
// the first had stored. Both starts share intoMission, which works on whichever driver the fixture
// holds at the call.
TEST_F(LobbyRoad, AMissionsStarsAreKeptAcrossARestartOffline) {
    // An ASSERT inside a lambda leaves only the lambda, so the caller must check HasFatalFailure
    // before it goes on. On the second call the settings slot is written after the kept files were
    // copied in, which gives both runs the same settings.
    auto intoMission = [&] {
        driver->runtime().storage().write(std::string(SettingsModel::SLOT),
                                          Json{{"snapshot", {{"initialLaunch", false}, {"localeCode", "en"}}}});
        driver->start();
        ASSERT_TRUE(waitFor([&] { return logged("Lobby context created"); }));
        driver->advance(4);
        const auto* lobby = stateModel("lobbyStateModel");
        ASSERT_TRUE(lobby && driver->tap("mainScreen.missionsBtn"));
        ASSERT_TRUE(waitFor(
            [&] {
                driver->advance(0.05);
                return lobby->currentState() == &LobbyState::MISSION_SELECTION;
            },
            60));
        driver->advance(1.5);
    };
    // Walks from user to profile to mission 101 and gives null as soon as one of them is missing,
    // so it can be polled at any moment. The reward is a pointer to a static MissionRewardType and
    // is compared by address.
    auto missionStars = [&]() -> const MissionRewardType* {
        Value v = driver->game().contextFactory().getInstance(typeKey<UserModel>());
        const auto* user = v.isObject() ? static_cast<const UserModel*>(v.asObject().pointer.get()) : nullptr;
        const ProfileModel* profile = user ? user->currentProfileImmutable() : nullptr;
        const ProfileMissionModel* mission = profile ? profile->getMissionByIdImmutable(101) : nullptr;
        return mission ? &mission->rewardReceived() : nullptr;
    };
    intoMission();
    if (HasFatalFailure()) return;
    ASSERT_TRUE(driver->tap("missionSelection.mission101"));
    driver->advance(0.5);
    ASSERT_TRUE(driver->tap("missionInfo.startBtn"));
    auto game = [&] { return dynamic_cast<GameContext*>(driver->game().engine()->mainContext()->gameContext()); };
    ASSERT_TRUE(waitFor(
        [&] {
            driver->advance(0.05);
            return game() && game()->running();
        },
        60));
    // The level scripts end a mission through the in-process server's "mission_complete". The communicator is held
    // no longer than that: it must go with the application, before the application's TCP service.
    {
        Value socketValue = driver->game().contextFactory().getInstance(typeKey<ISocketCommunicatorModel>());
        ASSERT_TRUE(socketValue.isObject());
        auto* communicator = static_cast<ISocketCommunicatorModel*>(socketValue.asObject().pointer.get());
        // The factory may hand out a proxy. The connection belongs to the communicator that
        // active() returns, so the proxy is unwrapped before the cast to SocketCommunicatorModel.
        if (auto* proxy = dynamic_cast<SocketCommunicatorProxyModel*>(communicator)) communicator = proxy->active();
        auto* socket = dynamic_cast<SocketCommunicatorModel*>(communicator);
        ASSERT_NE(socket, nullptr);
        auto* local = dynamic_cast<LocalSocketConnectionModel*>(&socket->connection());
        ASSERT_TRUE(local && local->server()) << "offline, the rounds are played by the in-process server";
        // The server runs the command found under its alias. The 2 stars given here must come back
        // as MissionRewardType::MEDIUM, first from the running profile and later from the stored
        // one.
        ASSERT_TRUE(local->server()->executeCommand(ClassRegistry::instance().byAlias("mission_complete"),
                                                    Json{{"stars", 2}, {"progress", 1}, {"time", 40}}));
    }
    ASSERT_TRUE(waitFor(
        [&] {
            driver->advance(0.05);
            return missionStars() == &MissionRewardType::MEDIUM;
        },
        30))
        << "the finished mission gives two stars";
    driver->advance(2);
    // The stored files, carried into the next run's storage.
    const std::filesystem::path kept =
        std::filesystem::temp_directory_path() / ("mrv-stars-" + std::to_string(::getpid()));
    // The process id keeps test runs side by side apart, but ids are used again, so a folder left
    // by an earlier run is removed first.
    std::filesystem::remove_all(kept);
    std::filesystem::copy(driver->storageFolder(), kept, std::filesystem::copy_options::recursive);
    // The first application is taken down before the second is made. The log lines are emptied as
    // well, because the old "Lobby context created" would satisfy the wait of the second start at
    // once.
    road.reset();
    driver.reset();
    TextField::releasePageTextures();
    lines.clear();

    makeDriver({.gl = true});
    // Without overwrite_existing, std::filesystem::copy reports an error on a file the new storage
    // folder already holds. The copy comes before the start, so that the application finds the
    // kept files when it reads its storage.
    std::filesystem::copy(kept, driver->storageFolder(),
                          std::filesystem::copy_options::recursive | std::filesystem::copy_options::overwrite_existing);
    std::filesystem::remove_all(kept);
    intoMission();
    if (HasFatalFailure()) return;
    EXPECT_EQ(missionStars(), &MissionRewardType::MEDIUM) << "the stars survive the restart";
}

} // namespace
} // namespace mrv
