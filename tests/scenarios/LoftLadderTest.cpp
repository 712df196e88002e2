// Bots on the warehouse's loft ladders in the real application's practice deathmatch: a bot that has started up
// a loft ladder on its way to the loft reaches the top, rather than turning back halfway, unless it dies or
// stops to fight on the way.
#include "game/bots/BotAI.hpp"
#include "game/bots/BotManipulatorView.hpp"
#include "game/contexts/game/GameContext.hpp"
#include "game/models/world/WorldPhysicsModel.hpp"
#include "game/models/world/body/player/PlayerBodyModel.hpp"
#include "game/models/world/body/user/component/MovementComponents.hpp"
#include "support/AppFixture.hpp"

#include <gtest/gtest.h>

#include <map>

namespace mrv {
namespace {

// The loft ladders of the warehouse: their x, and the loft floor and the dock at their ends.
constexpr double kLadderXs[] = {90, 2710};
constexpr double kTop = 720, kBottom = 1010;

class LoftLadder : public test::AppFixtureOf<::testing::TestWithParam<std::uint64_t>> {
protected:
    void SetUp() override {
        if (!assetsBuilt("levels/warehouse/phys.json")) GTEST_SKIP() << "the asset build is off";
        // Each seed sends the bots along other routes and lets them meet elsewhere.
        makeDriver({.seed = GetParam()});
        road->returningPlayer();
        ASSERT_TRUE(road->startToMenu());
    }
};

TEST_P(LoftLadder, ABotThatStartsUpALoftLadderReachesTheTop) {
    ASSERT_TRUE(road->enterPractice(1));
    const WorldPhysicsModel& world = game()->worldPhysicsModelImmutable();
    struct Climb {
        double lowest = 0, highest = 0;
        bool going = false, reachedTop = false;
    };
    std::map<int, Climb> climbs;
    int ups = 0, turns = 0;
    std::string where;
    for (int frame = 0; frame < 40 * 600; ++frame) {
        driver->frames(1);
        for (const auto& [id, controller] : game()->botControllers()) {
            const auto* ai = dynamic_cast<const AbstractBotAI*>(controller->ai());
            const auto body = world.playerBodyObjectByUserId(id);
            if (!ai || !body) continue;
            Climb& c = climbs[id];
            bool onLoftLadder = false;
            for (double x : kLadderXs)
                onLoftLadder = onLoftLadder || std::abs(body->positionX() - x) < 20;
            const bool climbing = onLoftLadder && body->climbableImmutable().isClimbing() && !body->isDead();
            if (!climbing || ai->isAttacking()) {
                c.going = false;
                continue;
            }
            const double y = body->positionY();
            if (!c.going) {
                c = {y, y, true, false};
                continue;
            }
            c.highest = std::min(c.highest, y);
            // Started from near the dock, gone a third of the way up, and now back down by a quarter of it.
            if (c.lowest > kBottom - 60 && c.highest < kBottom - (kBottom - kTop) / 3) {
                if (y > c.highest + (kBottom - kTop) / 4) {
                    ++turns;
                    where += "bot " + std::to_string(id) + " turned at " + std::to_string(int(c.highest)) + "; ";
                    c.going = false;
                } else if (c.highest < kTop + 80 && !c.reachedTop) {
                    ++ups;
                    c.reachedTop = true;
                }
            }
        }
    }
    EXPECT_GT(ups, 0) << "no bot climbed a loft ladder in ten minutes";
    EXPECT_EQ(turns, 0) << where;
}

INSTANTIATE_TEST_SUITE_P(Seeds, LoftLadder, ::testing::Values(1, 2, 3, 4, 5, 6));

} // namespace
} // namespace mrv
