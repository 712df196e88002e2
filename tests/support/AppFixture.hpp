#pragma once
// The whole application on the test runtime as a test fixture: the driver, made with the options a test asks
// for, and the road through it; the way from start-up into the lobby or the main menu as a returning player; the
// running round's room; and the lines the log wrote, for the tests that read them. `Base` is the gtest fixture
// underneath (a parameterised one for tests run over several window sizes).

#include "game/contexts/MainContext.hpp"
#include "game/contexts/game/GameContext.hpp"
#include "game/engine/Engine.hpp"
#include "game/enums/Mod.hpp"
#include "game/models/app/AppModel.hpp"
#include "game/models/gameItemsSpec/GameItemsSpecModel.hpp"
#include "game/models/room/WorldRoomModel.hpp"
#include "game/models/round/RoundModel.hpp"
#include "game/models/settings/SettingsModel.hpp"
#include "game/models/user/UserModel.hpp"
#include "platform/runtime/Log.hpp"
#include "platform/text/TextField.hpp"
#include "support/GameDriver.hpp"
#include "support/GameRoad.hpp"

#include <filesystem>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace mrv::test {

template <typename Base = ::testing::Test>
class AppFixtureOf : public Base {
protected:
    void TearDown() override {
        resetLogSink();
        road.reset();
        driver.reset();
        TextField::releasePageTextures();
    }

    /// Whether the asset build wrote `file` (a path under the built assets).
    static bool assetsBuilt(const std::filesystem::path& file) {
        return std::filesystem::exists(std::filesystem::path(MRV_BINARY_DIR) / "assets" / file);
    }

    /// Makes the driver, not yet started; `appFolder`: the configuration and assets, else the build's own.
    void makeDriver(PlatformDriver::Options options = {}, const std::filesystem::path& appFolder = {}) {
        driver = std::make_unique<GameDriver>(options, appFolder);
        road = std::make_unique<GameRoad>(*driver);
    }

    /// Keeps what the log writes in `lines`, until the test ends.
    void hearLog() {
        setLogSink([this](std::string_view owner, std::string_view text) {
            lines.push_back(std::string(owner) + ": " + std::string(text));
        });
    }

    bool logged(std::string_view text) const {
        for (const auto& l : lines)
            if (l.find(text) != std::string::npos) return true;
        return false;
    }

    /// Starts the application and waits for its models, the catalogue (which then holds the practice maps)
    /// and the lobby; the player is a returning one, whose stored settings say so before the start, so the lobby
    /// starts no tutorial. Check `HasFatalFailure()` after it.
    void startToLobby(int seconds = 60) {
        road->returningPlayer();
        driver->start();
        AppFactory& contexts = driver->game().contextFactory();
        ASSERT_TRUE(waitFor(
            [&] {
                return contexts.hasValueMappingForType(typeKey<IAppModel>()) &&
                       contexts.hasValueMappingForType(typeKey<IGameItemsSpecModel>()) &&
                       contexts.hasValueMappingForType(typeKey<IUserModel>());
            },
            seconds));
        app = contexts.get<IAppModel>();
        ASSERT_TRUE(waitFor(
            [&] { return contexts.get<IGameItemsSpecModel>()->getMapSpecById(1, Mod::ARENA_SP) != nullptr; }, seconds))
            << "the catalogue is read at start-up";
        ASSERT_TRUE(
            waitFor([&] { return driver->game().engine()->mainContext()->lobbyContext() != nullptr; }, seconds));
    }

    /// Makes the driver and starts the application as a returning player's, up to the main menu, faded in. Check
    /// `HasFatalFailure()` after it.
    void startToMenu(PlatformDriver::Options options = {}) {
        makeDriver(options);
        road->returningPlayer();
        ASSERT_TRUE(road->startToMenu()) << "the main menu never showed";
        app = road->app();
    }

    /// Runs frames, in real time too (loaders and pictures work off the event thread), until `done` holds or the
    /// time is up.
    bool waitFor(const std::function<bool()>& done, int seconds = 30) { return road->waitFor(done, seconds); }
    GameContext* game() { return road->game(); }
    /// Back from a round: no map, and the game context gone or detached.
    bool backInLobby() { return road->inLobby(); }
    /// The running game's room and round.
    const WorldRoomModel& room() { return game()->worldRoomModelImmutable(); }
    const RoundModel& round() { return room().roundModelImmutable(); }
    /// The player's user id.
    int me() { return driver->game().contextFactory().get<IUserModel>()->id(); }
    /// Whether the player's fighter is alive and stands on its legs.
    bool playerStands() {
        const auto player = game()->worldPhysicsModelImmutable().playerBodyObjectByUserId(me());
        return player && !player->isDead() && player->isOnLegs();
    }
    /// How far above its feet a standing fighter's position lies, once the player's fighter stands on a floor at
    /// `floorY`; 0 when it never stood.
    double standingLift(double floorY, int seconds = 30) {
        if (!waitFor([&] { return playerStands(); }, seconds)) return 0;
        return floorY - game()->worldPhysicsModelImmutable().playerBodyObjectByUserId(me())->positionY();
    }
    /// Where a point of the world is on the stage, through the camera (the point itself outside a round).
    Point onStage(double wx, double wy) {
        auto container = driver->game()
                             .viewFactory()
                             .getInstance(typeKey<DisplayObjectContainer>(), {}, "worldContainer")
                             .get<DisplayObjectContainer>();
        return container ? container->localToGlobal({wx, wy}) : Point{wx, wy};
    }

    std::unique_ptr<GameDriver> driver;
    std::unique_ptr<GameRoad> road;
    std::shared_ptr<AppModel> app;
    std::vector<std::string> lines;
};

using AppFixture = AppFixtureOf<>;

} // namespace mrv::test
