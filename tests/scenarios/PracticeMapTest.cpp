// The real application on the test runtime enters a practice map offline: the main context fills the pools
// and creates the game context, the level's files load from the shipped assets, the room is filled as the
// room-data answer fills it, the world is built and stepped by the frames, and leaving the map takes the game
// context out of the hierarchy with its world cleared.
#include "game/contexts/MainContext.hpp"
#include "game/contexts/game/GameContext.hpp"
#include "game/engine/Engine.hpp"
#include "game/enums/Mod.hpp"
#include "game/models/app/AppModel.hpp"
#include "game/models/resources/ResourceModels.hpp"
#include "game/models/room/RoomRecords.hpp"
#include "game/models/room/WorldRoomModel.hpp"
#include "game/models/room/lobby/LobbyRoomModel.hpp"
#include "game/models/user/UserModel.hpp"
#include "game/models/world/WorldPhysicsModel.hpp"
#include "game/models/world/body/player/PlayerBodyModel.hpp"
#include "support/GameDriver.hpp"

#include <gtest/gtest.h>

#include "game/models/settings/SettingsModel.hpp"

#include <chrono>
#include <functional>
#include <thread>

namespace mrv {
namespace {

class PracticeMap : public ::testing::Test {
protected:
    void SetUp() override {
        if (!std::filesystem::exists(std::filesystem::path(MRV_BINARY_DIR) / "assets/levels/warehouse/phys.json"))
            GTEST_SKIP() << "the asset build is off";
        driver.start();
        AppFactory& contexts = driver.game().contextFactory();
        ASSERT_TRUE(waitFor(
            [&] {
                return contexts.hasValueMappingForType(typeKey<IAppModel>()) &&
                       contexts.hasValueMappingForType(typeKey<IGameItemsSpecModel>()) &&
                       contexts.hasValueMappingForType(typeKey<IUserModel>());
            },
            60));
        app = contexts.get<IAppModel>();
        ASSERT_TRUE(waitFor([&] { return loadedMain(); }, 60)) << "the catalogue is read at start-up";
        // A returning player: the lobby, once uncovered, starts no tutorial of its own.
        ASSERT_TRUE(waitFor([&] { return driver.game().engine()->mainContext()->lobbyContext() != nullptr; }, 60));
        contexts.get<ISettingsModel>()->setInitialLaunch(false);
    }

    bool loadedMain() {
        // Past the start-up: the catalogue holds the practice maps.
        return driver.game().contextFactory().get<IGameItemsSpecModel>()->getMapSpecById(1, Mod::ARENA_SP) != nullptr;
    }

    /// Runs frames (with the loaders' threads in real time) until the condition holds.
    bool waitFor(const std::function<bool()>& done, int seconds = 30) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
        while (!done()) {
            if (std::chrono::steady_clock::now() > deadline) return false;
            driver.frames(1);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return true;
    }

    GameContext* game() { return dynamic_cast<GameContext*>(driver.game().engine()->mainContext()->gameContext()); }

    /// What the lobby does when a practice round is chosen.
    void enterPractice() {
        app->setSelectedMod(&Mod::ARENA_SP);
        driver.game().contextFactory().get<ILobbyRoomModel>()->setMapId(1);
        app->setCurrentMapId(1);
    }

    bool levelIn() {
        GameContext* g = game();
        return g && g->levelResourcesModel() && g->levelResourcesModel()->assetsBundle();
    }

    /// The room-data answer's effect: the room filled with the player.
    void fillRoom() {
        auto& room = const_cast<WorldRoomModel&>(game()->worldRoomModelImmutable());
        const int userId = driver.game().contextFactory().get<IUserModel>()->id();
        Json user{{"id", userId},  {"nickname", "me"}, {"team", 0},
                  {"health", 100}, {"maxHealth", 100}, {"transform", {{"x", 200}, {"y", 600}}}};
        room.setSelectedMod(&Mod::ARENA_SP);
        room.setData(
            WorldRoomVo(Json{
                {"id", 1}, {"mapId", 1}, {"gameType", 1}, {"maxUserCount", 6}, {"roomUsers", Json::array({user})}}),
            userId);
    }

    bool backInLobby() {
        GameContext* g = game();
        return app->currentMapId() == 0 && (!g || !g->parent());
    }

    test::GameDriver driver;
    std::shared_ptr<AppModel> app;
};

TEST_F(PracticeMap, EnteringBuildsAndStepsTheWorldAndLeavingReturnsToTheLobby) {
    enterPractice();
    ASSERT_TRUE(waitFor([&] { return levelIn(); })) << "the game context loads the level";
    EXPECT_EQ(game()->levelResourcesModel()->mapResourceId(), "warehouse");
    fillRoom();
    ASSERT_TRUE(game()->running());
    const int userId = driver.game().contextFactory().get<IUserModel>()->id();
    auto body = game()->worldPhysicsModelImmutable().playerBodyObjectByUserId(userId);
    ASSERT_TRUE(body);
    const double y0 = body->positionY();
    driver.advance(0.5);
    EXPECT_NE(body->positionY(), y0) << "the frames step the world";

    app->clearCurrentMap();
    ASSERT_TRUE(waitFor([&] { return backInLobby(); }, 20));
    EXPECT_FALSE(game()->running());
    EXPECT_FALSE(game()->worldPhysicsModelImmutable().userBodyObjectByUserId(userId)) << "the world is cleared";
}

} // namespace
} // namespace mrv
