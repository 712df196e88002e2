// Every shipped practice level and mission, played by the real application against its in-process server on
// the virtual clock: the player stands at its spawn while the bots find their enemies (each other, or the
// player) and hurt them within a bounded time, and no bot that can move stands in one spot for long.
#include "game/bots/BotAI.hpp"
#include "game/bots/BotManipulatorView.hpp"
#include "game/commands/lobby/LobbyRoomCommands.hpp"
#include "game/contexts/MainContext.hpp"
#include "game/contexts/game/GameContext.hpp"
#include "game/contexts/lobby/ILobbyContext.hpp"
#include "game/engine/Engine.hpp"
#include "game/enums/GameType.hpp"
#include "game/enums/Mod.hpp"
#include "game/models/app/AppModel.hpp"
#include "game/models/room/WorldRoomModel.hpp"
#include "game/models/room/user/ConditionModel.hpp"
#include "game/models/room/user/IdentityModel.hpp"
#include "game/models/room/user/RoomUserModel.hpp"
#include "game/models/settings/SettingsModel.hpp"
#include "game/models/user/UserModel.hpp"
#include "game/models/world/WorldPhysicsModel.hpp"
#include "game/models/world/body/player/PlayerBodyModel.hpp"
#include "game/views/manipulators/PlayerControlViews.hpp"
#include "platform/runtime/Storage.hpp"
#include "support/AppFixture.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <map>

namespace mrv {
namespace {

struct LevelCase {
    const char* name;
    int mapId;
};

std::ostream& operator<<(std::ostream& out, const LevelCase& c) { return out << c.name; }

// A bot that can move and is neither dead nor fighting may wait for a way point's give-up time (7 s and a
// little) and then walks off; one that stands twice as long in one spot is stuck.
constexpr double kLongestStand = 15;
// Seconds of play within which somebody must have been hurt, and how long the bots are watched.
constexpr double kFirstHurtWithin = 60;
constexpr double kWatched = 90;

class BotsOnEveryLevel : public test::AppFixtureOf<::testing::TestWithParam<LevelCase>> {
protected:
    void SetUp() override {
        if (!assetsBuilt("levels/warehouse/phys.json")) GTEST_SKIP() << "the asset build is off";
        startToMenu();
    }

    /// Practice: through the menu to the map's card and its play button. Missions: the missions menu logs in
    /// to the offline server, then the mission starts as its card's start does, whether unlocked or not.
    void startRound(int mapId) {
        if (mapId > 100) {
            ASSERT_TRUE(road->tapWhenShown("mainScreen.missionsBtn"));
            ASSERT_TRUE(waitFor([&] { return road->shown("missionSelection.mission101"); }, 10));
            driver->advance(1);
            AbstractContext* lobby = driver->game().engine()->mainContext()->lobbyContext();
            lobby->executeCommand(classKey<CreateMissionRoomCommand>(), Json{{"id", mapId}});
            return;
        }
        ASSERT_TRUE(road->tapWhenShown("mainScreen.practiceBtn"));
        ASSERT_TRUE(waitFor([&] { return road->shown("playScreen.deathmatch"); }, 10));
        driver->advance(1);
        ASSERT_TRUE(road->tapWhenShown("playScreen.deathmatch"));
        // The screens and their cards come with their fades, later on a busy machine; a tap before would reach
        // the screen underneath.
        ASSERT_TRUE(road->tapWhenShown("mapSelection.map1"));
        driver->advance(0.5);
        // The card picks the map; the later cards may lie outside a small window, so the pick is made here.
        driver->game().contextFactory().get<IAppModel>()->setSelectedMapIdList(
            std::make_shared<std::vector<int>>(std::vector<int>{mapId}));
        ASSERT_TRUE(road->tapWhenShown("mapSelection.playBtn"));
    }
};

TEST_P(BotsOnEveryLevel, BotsFindAndHurtTheirEnemiesAndNeverStandStuck) {
    const LevelCase& level = GetParam();
    startRound(level.mapId);
    ASSERT_TRUE(waitFor([&] { return game() && game()->running(); }, 60)) << "the round never ran";
    EXPECT_EQ(driver->game().contextFactory().get<IAppModel>()->currentMapId(), level.mapId);
    const WorldRoomModel& room = game()->worldRoomModelImmutable();
    const WorldPhysicsModel& world = game()->worldPhysicsModelImmutable();
    if (level.mapId > 100) {
        // A mission's first bots may hold their posts: the player walks the level (without shooting) to meet
        // them, steered from its first respawn on, as a bot is.
        const int userId = driver->game().contextFactory().get<IUserModel>()->id();
        ASSERT_TRUE(waitFor([&] { return world.playerBodyObjectByUserId(userId) != nullptr; }, 30));
        ASSERT_TRUE(world.playerBodyObjectByUserId(userId)->isDead());
        const_cast<PlayerControlViews*>(game()->playerControls())->addBot(*game(), userId, "ai_explorer");
    }
    ASSERT_TRUE(waitFor([&] { return game()->botControllers().size() > (level.mapId > 100 ? 1u : 0u); }, 30))
        << "no bot joined";
    struct Watch {
        double x = 0, y = 0, since = 0;
        bool placed = false;
    };
    struct Stand {
        double seconds = 0, x = 0, y = 0;
    };
    std::map<int, int> health;
    std::map<int, Watch> watch;
    std::map<int, Stand> longest;
    double firstHurt = -1;
    int hurts = 0;
    constexpr double step = 0.025;
    for (double t = 0; t < kWatched && game() && game()->running(); t += step) {
        driver->advance(step);
        for (const auto& user : room.playerListImmutable()) {
            const int now = user->conditionModelImmutable().health();
            const auto [at, fresh] = health.try_emplace(user->identityModelImmutable().id(), now);
            if (!fresh && now < at->second && ++hurts == 1) firstHurt = t;
            at->second = now;
        }
        for (const auto& [id, controller] : game()->botControllers()) {
            const auto* ai = dynamic_cast<const AbstractBotAI*>(controller->ai());
            const auto body = world.playerBodyObjectByUserId(id);
            if (!ai || !body) continue;
            Watch& w = watch[id];
            const bool free = ai->canMove() && !body->isDead() && !ai->isAttacking();
            const bool moved = std::abs(body->positionX() - w.x) > 4 || std::abs(body->positionY() - w.y) > 4;
            if (!free || !w.placed || moved) {
                w = {body->positionX(), body->positionY(), t, free};
                continue;
            }
            Stand& most = longest[id];
            if (t - w.since > most.seconds) most = {t - w.since, w.x, w.y};
        }
    }
    ASSERT_GE(firstHurt, 0) << level.name << ": nobody was hurt";
    EXPECT_LE(firstHurt, kFirstHurtWithin) << level.name;
    EXPECT_GE(hurts, 2) << level.name;
    for (const auto& [id, stand] : longest)
        EXPECT_LT(stand.seconds, kLongestStand)
            << level.name << ": bot " << id << " stood at " << stand.x << ", " << stand.y;
}

INSTANTIATE_TEST_SUITE_P(
    Levels, BotsOnEveryLevel,
    ::testing::Values(LevelCase{"warehouse", 1}, LevelCase{"rooftops", 2}, LevelCase{"junkyard", 3},
                      LevelCase{"snowbase", 4}, LevelCase{"canyon", 5}, LevelCase{"mission101", 101},
                      LevelCase{"mission102", 102}, LevelCase{"mission103", 103}, LevelCase{"mission104", 104},
                      LevelCase{"mission105", 105}, LevelCase{"mission106", 106}, LevelCase{"mission107", 107},
                      LevelCase{"mission108", 108}, LevelCase{"mission109", 109}, LevelCase{"mission110", 110},
                      LevelCase{"mission111", 111}, LevelCase{"mission112", 112}, LevelCase{"mission113", 113},
                      LevelCase{"mission114", 114}, LevelCase{"mission115", 115}),
    [](const ::testing::TestParamInfo<LevelCase>& info) { return std::string(info.param.name); });

} // namespace
} // namespace mrv
