// A practice deathmatch on every practice level, entered through the menu's taps and played on the virtual clock
// while the player stands at its spawn and never fires: the bots roam, find each other and fight, so that
// frags by bots come within a bounded time whatever the seed. And the muzzle that a bot's line-of-fire test
// starts from: an aim that turns the fighter puts it on the side the fighter now faces, at once.
#include "game/commands/game/player/PlayerActionCommands.hpp"
#include "game/commands/game/player/PlayerAttackCommands.hpp"
#include "game/contexts/game/GameContext.hpp"
#include "game/models/room/WorldRoomModel.hpp"
#include "game/models/room/user/IdentityModel.hpp"
#include "game/models/room/user/RoomUserModel.hpp"
#include "game/models/room/user/StatsModel.hpp"
#include "game/models/user/UserModel.hpp"
#include "game/models/world/WorldPhysicsModel.hpp"
#include "game/models/world/body/player/PlayerBodyModel.hpp"
#include "game/models/world/body/user/component/CombatComponents.hpp"
#include "game/models/world/body/user/component/MovementComponents.hpp"
#include "support/AppFixture.hpp"

#include <gtest/gtest.h>

#include <iostream>
#include <numbers>

namespace mrv {
namespace {

struct IdleCase {
    const char* name;
    int mapId;
    std::uint64_t seed;
};

std::ostream& operator<<(std::ostream& out, const IdleCase& c) { return out << c.name << " seed " << c.seed; }

// Seconds of play within which the bots must have scored their first frag, and the frags they must reach in
// the watched time.
constexpr double kFirstFragWithin = 60;
constexpr double kWatched = 120;
constexpr int kFragsWatched = 2;

class IdlePlayerBotFrags : public test::AppFixtureOf<::testing::TestWithParam<IdleCase>> {
protected:
    void SetUp() override {
        if (!assetsBuilt("levels/warehouse/phys.json")) GTEST_SKIP() << "the asset build is off";
        startToMenu({.gl = false, .seed = GetParam().seed});
    }

    /// Frags of every room user but the player.
    int botFrags(int me) {
        int frags = 0;
        for (const auto& user : game()->worldRoomModelImmutable().userListImmutable()) {
            if (user->identityModelImmutable().id() != me) frags += user->statsModelImmutable().frags();
        }
        return frags;
    }
};

TEST_P(IdlePlayerBotFrags, BotsFragEachOtherWhileThePlayerStandsIdle) {
    const IdleCase& level = GetParam();
    ASSERT_TRUE(road->enterPractice(level.mapId, 60, "deathmatch")) << "the round never ran";
    ASSERT_TRUE(waitFor([&] { return road->fighters() >= 3; }, 20)) << "bots join";
    const int me = driver->game().contextFactory().get<IUserModel>()->id();
    double firstFrag = -1;
    int frags = 0;
    for (double t = 0; t < kWatched && game() && game()->running(); t += 0.25) {
        driver->advance(0.25);
        frags = botFrags(me);
        if (frags > 0 && firstFrag < 0) firstFrag = t;
    }
    std::cout << "[ figures  ] " << level << ": first bot frag at " << firstFrag << " s, " << frags << " in "
              << kWatched << " s\n";
    ASSERT_GE(firstFrag, 0) << level << ": the bots never fragged";
    EXPECT_LE(firstFrag, kFirstFragWithin) << level;
    EXPECT_GE(frags, kFragsWatched) << level;
}

INSTANTIATE_TEST_SUITE_P(Levels, IdlePlayerBotFrags,
                         ::testing::Values(IdleCase{"warehouse", 1, 1}, IdleCase{"warehouse", 1, 2},
                                           IdleCase{"warehouse", 1, 3}, IdleCase{"rooftops", 2, 1},
                                           IdleCase{"rooftops", 2, 2}, IdleCase{"junkyard", 3, 1},
                                           IdleCase{"junkyard", 3, 2}, IdleCase{"snowbase", 4, 1},
                                           IdleCase{"snowbase", 4, 2}, IdleCase{"canyon", 5, 1},
                                           IdleCase{"canyon", 5, 2}),
                         [](const ::testing::TestParamInfo<IdleCase>& info) {
                             return std::string(info.param.name) + "_seed" + std::to_string(info.param.seed);
                         });

class TurningAim : public test::AppFixture {};

TEST_F(TurningAim, AnAimThatTurnsTheFighterPutsTheMuzzleOnItsNewSideAtOnce) {
    if (!assetsBuilt("levels/warehouse/phys.json")) GTEST_SKIP() << "the asset build is off";
    makeDriver({.gl = false});
    road->returningPlayer();
    ASSERT_TRUE(road->startToMenu());
    ASSERT_TRUE(road->enterPractice(1, 60, "deathmatch"));
    const int me = driver->game().contextFactory().get<IUserModel>()->id();
    const WorldPhysicsModel& world = game()->worldPhysicsModelImmutable();
    ASSERT_TRUE(waitFor([&] {
        const auto body = world.playerBodyObjectByUserId(me);
        return body && !body->isDead();
    }));
    const auto body = world.playerBodyObjectByUserId(me);
    // The aim row runs the aim and then the turn; the ray is cast on the same step, as a bot's test casts it.
    auto aimAndTurn = [&](double angle) {
        const Json data{{"userId", me}, {"angle", angle}};
        game()->executeCommand(classKey<PlayerAimCommand>(), data);
        game()->executeCommand(classKey<PlayerRotateCommand>(), data);
    };
    constexpr double pi = std::numbers::pi;
    for (const double from : {2 * pi, pi}) {
        aimAndTurn(from);
        driver->frames(2);
        const double to = from == pi ? 2 * pi : pi;
        aimAndTurn(to);
        game()->executeCommand(classKey<PlayerRayCastCommand>(), Json{{"userId", me}, {"isCloseRay", false}});
        const bool left = to == pi;
        ASSERT_EQ(body->rotatableImmutable().isRotatedLeft(), left);
        const double ahead = body->armedImmutable().rayOriginX() - body->positionX();
        EXPECT_GT(left ? -ahead : ahead, 0)
            << "the muzzle stays behind the fighter's back after turning " << (left ? "left" : "right");
        const auto hit = world.collidedUserBodyModelByRay();
        EXPECT_FALSE(hit && hit->userId() == me) << "the fighter's own ray hits itself";
    }
}

} // namespace
} // namespace mrv
