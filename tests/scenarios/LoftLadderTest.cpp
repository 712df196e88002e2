// Bots on the warehouse's loft ladders in the real application's practice rounds: a bot that has started up a
// loft ladder from the dock gets up to the loft, rather than turning back halfway, unless it dies or stops to
// fight on the way.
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

struct LadderCase {
    const char* mode;
    std::uint64_t seed;
};

std::ostream& operator<<(std::ostream& out, const LadderCase& c) { return out << c.mode << " " << c.seed; }

class LoftLadder : public test::AppFixtureOf<::testing::TestWithParam<LadderCase>> {
protected:
    void SetUp() override {
        if (!assetsBuilt("levels/warehouse/phys.json")) GTEST_SKIP() << "the asset build is off";
        // Each seed sends the bots along other routes and lets them meet elsewhere.
        startToMenu({.seed = GetParam().seed});
    }
};

TEST_P(LoftLadder, ABotThatStartsUpALoftLadderReachesTheTop) {
    ASSERT_TRUE(road->enterPractice(1, 60, GetParam().mode));
    const WorldPhysicsModel& world = game()->worldPhysicsModelImmutable();
    // A bot's stay in a loft ladder's column: from the dock at its foot, how high it got, and whether it fought.
    struct Stay {
        bool fromTheDock = false, fought = false;
        double highest = 0;
    };
    std::map<int, Stay> stays;
    int ups = 0, backs = 0;
    std::string where;
    for (int frame = 0; frame < 40 * 600; ++frame) {
        driver->frames(1);
        for (const auto& [id, controller] : game()->botControllers()) {
            const auto* ai = dynamic_cast<const AbstractBotAI*>(controller->ai());
            const auto body = world.playerBodyObjectByUserId(id);
            if (!ai || !body) continue;
            const double x = body->positionX(), y = body->positionY();
            bool inColumn = false;
            for (double ladder : kLadderXs)
                inColumn = inColumn || (std::abs(x - ladder) < 20 && y > kTop - 80 && y < kBottom + 20);
            auto at = stays.find(id);
            if (!inColumn || body->isDead()) {
                if (at != stays.end()) stays.erase(at);
                continue;
            }
            if (at == stays.end()) {
                stays[id] = {y > kBottom - 60, false, y};
                continue;
            }
            Stay& stay = at->second;
            stay.fought = stay.fought || ai->isAttacking();
            if (y < stay.highest) {
                if (stay.fromTheDock && stay.highest >= kTop + 60 && y < kTop + 60) ++ups;
                stay.highest = y;
            }
            // Up past the middle from the dock, and back at the dock before it got up to the loft: a climb
            // direction, once picked, holds until the fighter leaves the ladder. At the top a bot whose way point
            // is not higher than it may climb down again.
            if (stay.fromTheDock && !stay.fought && stay.highest < (kTop + kBottom) / 2 && stay.highest > kTop &&
                y > kBottom - 40) {
                ++backs;
                where += "bot " + std::to_string(id) + " came back from " + std::to_string(int(stay.highest)) + "; ";
                stay = {true, false, y};
            }
        }
    }
    EXPECT_GT(ups, 0) << "no bot climbed a loft ladder in ten minutes";
    EXPECT_EQ(backs, 0) << where;
}

// In a team round each side's bots take their own loft; in a deathmatch any route.
INSTANTIATE_TEST_SUITE_P(Rounds, LoftLadder,
                         ::testing::Values(LadderCase{"teamDeathmatch", 4}, LadderCase{"teamDeathmatch", 5},
                                           LadderCase{"teamDeathmatch", 6}, LadderCase{"teamDeathmatch", 7},
                                           LadderCase{"deathmatch", 1}, LadderCase{"deathmatch", 2}),
                         [](const auto& info) {
                             return std::string(info.param.mode) + std::to_string(info.param.seed);
                         });

} // namespace
} // namespace mrv
