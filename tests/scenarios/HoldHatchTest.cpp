// The ship's hold hatch in the first mission, as a player meets it: a fighter who has dropped into the hatch climbs
// out onto the lower deck on its left, whose wall is lower than a jump; its right wall, up to the main deck, is
// higher than a jump, and the way to the main deck is a running jump over the hatch from the lower deck's edge, as
// the deck route's bots take it. A fighter that runs off the edge may still jump while it only starts to drop. A
// walking bot that falls in climbs out too, whichever way along its route it was heading.
#include "game/bots/BotAI.hpp"
#include "game/bots/BotManipulatorView.hpp"
#include "game/contexts/game/GameContext.hpp"
#include "game/models/world/WorldPhysicsModel.hpp"
#include "game/models/world/body/player/PlayerBodyModel.hpp"
#include "game/models/world/route/RoutePointDataVo.hpp"
#include "game/views/manipulators/PlayerControlViews.hpp"
#include "platform/display/InputEvents.hpp"
#include "support/AppFixture.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <sstream>

namespace mrv {
namespace {

// The hatch between the lower deck and the main deck of the ship level, and the floors on either side of it.
constexpr double kHatchLeft = 1800, kHatchRight = 1900, kHatchFloor = 850, kLowerDeck = 760, kMainDeck = 700;

/// Where the fighter starts, standing: its x and the floor under it; the way it runs; and the x past which the jump
/// key is pressed while the run key is held (at once when the fighter starts there).
struct Leap {
    const char* name;
    double startX, floor;
    bool toTheRight;
    double takeOffX;
};

std::ostream& operator<<(std::ostream& out, const Leap& leap) { return out << leap.name; }

class HoldHatch : public test::AppFixtureOf<::testing::TestWithParam<Leap>> {
protected:
    void SetUp() override {
        if (!assetsBuilt("levels/ship/phys.json")) GTEST_SKIP() << "the asset build is off";
        startToMenu();
    }
};

TEST_P(HoldHatch, ARunningJumpGetsTheFighterOutOfTheHatch) {
    const Leap& leap = GetParam();
    ASSERT_TRUE(road->enterMission(101)) << "the mission never ran";
    const WorldPhysicsModel& world = game()->worldPhysicsModelImmutable();
    // The player starts on the pier's floor.
    const double lift = standingLift(760);
    ASSERT_GT(lift, 0) << "the player never stood on the pier";

    // A bot's shot may kill the fighter on the way; each try starts again from the start, three at most.
    std::ostringstream tries;
    bool out = false;
    for (int attempt = 0; attempt < 3 && !out; ++attempt) {
        ASSERT_TRUE(waitFor([&] { return playerStands(); }, 30));
        // Set-up only: the fighter is put down standing at the start.
        world.playerBodyObjectByUserId(me())->setPositionXY(leap.startX, leap.floor - lift - 2);
        driver->advance(0.5);
        tries << "placed at " << world.playerBodyObjectByUserId(me())->positionX() << " "
              << world.playerBodyObjectByUserId(me())->positionY() + lift << "; ";
        const int run = leap.toTheRight ? keys::D : keys::A;
        driver->keyDown(run);
        bool jumped = false, died = false;
        double highest = 1e9;
        for (int frame = 0; frame < 180; ++frame) {
            driver->frames(1);
            const auto player = world.playerBodyObjectByUserId(me());
            if (!player || player->isDead()) {
                died = true;
                break;
            }
            highest = std::min(highest, player->positionY() + lift);
            const double past =
                leap.toTheRight ? player->positionX() - leap.takeOffX : leap.takeOffX - player->positionX();
            if (!jumped && past >= 0) {
                driver->keyDown(keys::W);
                jumped = true;
            } else if (jumped) {
                driver->keyUp(keys::W);
            }
        }
        driver->keyUp(run);
        driver->keyUp(keys::W);
        driver->advance(0.5);
        const auto player = world.playerBodyObjectByUserId(me());
        if (died || !player || player->isDead()) continue;
        const double x = player->positionX(), feet = player->positionY() + lift;
        out = leap.toTheRight ? x > kHatchRight && std::abs(feet - kMainDeck) < 6
                              : x < kHatchLeft && std::abs(feet - kLowerDeck) < 6;
        tries << "try " << attempt << ": feet at x " << x << " y " << feet << ", highest " << highest << "; ";
    }
    EXPECT_TRUE(out) << leap.name << ": " << tries.str();
}

// Out of the hatch to the left, from its floor by either wall; over it from the lower deck, with the jump pressed
// short of the edge, at it, and past it as the fighter starts to drop.
INSTANTIATE_TEST_SUITE_P(Ship, HoldHatch,
                         ::testing::Values(Leap{"outLeftFromTheLeftWall", 1815, kHatchFloor, false, 1815},
                                           Leap{"outLeftFromTheRightWall", 1885, kHatchFloor, false, 1885},
                                           Leap{"overFromShortOfTheEdge", 1600, kLowerDeck, true, 1770},
                                           Leap{"overFromTheEdge", 1600, kLowerDeck, true, 1795},
                                           Leap{"overFromPastTheEdge", 1600, kLowerDeck, true, 1825}),
                         [](const ::testing::TestParamInfo<Leap>& info) { return std::string(info.param.name); });

/// Where a walking bot is put down in the hatch, and whether its next route point then lies beyond the hatch's right
/// wall (as when its jump over the hatch fell short) or beyond its left one.
struct Drop {
    const char* name;
    double x;
    bool headingRight;
};

std::ostream& operator<<(std::ostream& out, const Drop& drop) { return out << drop.name; }

// A bot whose point lies beyond a wall it cannot jump gives that point up after its give-up time (7 s and its
// seldom delay), walks off for 1 to 3 s and then heads for the nearest other point: out of the hatch by then.
constexpr double kFairTimeInTheHatch = 20;

class HatchBot : public test::AppFixtureOf<::testing::TestWithParam<Drop>> {
protected:
    void SetUp() override {
        if (!assetsBuilt("levels/ship/phys.json")) GTEST_SKIP() << "the asset build is off";
        startToMenu();
    }
};

TEST_P(HatchBot, ABotInTheHatchClimbsOutOfIt) {
    const Drop& drop = GetParam();
    // The destroy mission's bots walk the deck routes from the start; the player stays on the pier, out of reach.
    ASSERT_TRUE(road->enterMission(104)) << "the mission never ran";
    const WorldPhysicsModel& world = game()->worldPhysicsModelImmutable();
    const double lift = standingLift(760);
    ASSERT_GT(lift, 0) << "the player never stood on the pier";

    // A living bot that follows a route and heads for a point on the wanted side of the hatch.
    const auto walker = [&]() -> std::int32_t {
        for (const auto& [id, bot] : game()->playerControls()->botControllers()) {
            const auto* ai = dynamic_cast<const AbstractBotAI*>(bot->ai());
            const auto body = world.playerBodyObjectByUserId(id);
            if (!ai || !ai->canMove() || !ai->route() || !ai->routePoint() || !body || body->isDead()) continue;
            const double x = ai->routePoint()->x();
            if (drop.headingRight ? x > kHatchRight : x < kHatchLeft) return id;
        }
        return 0;
    };
    std::int32_t bot = 0;
    ASSERT_TRUE(waitFor([&] { return (bot = walker()) != 0; }, 120)) << "no walking bot on its way";
    const auto& ai = dynamic_cast<const AbstractBotAI&>(*game()->playerControls()->botControllers().at(bot)->ai());
    std::ostringstream trace;
    trace << "heading for " << ai.routePoint()->x() << " " << ai.routePoint()->y() << "; ";

    // Set-up only: the bot is put down on the hatch's floor, as if it had fallen in.
    world.playerBodyObjectByUserId(bot)->setPositionXY(drop.x, kHatchFloor - lift - 2);
    bool out = false;
    double t = 0;
    for (; t < kFairTimeInTheHatch && !out; t += 0.25) {
        driver->advance(0.25);
        const auto body = world.playerBodyObjectByUserId(bot);
        ASSERT_TRUE(body && !body->isDead()) << "the bot died in the hatch after " << t << " s";
        const double x = body->positionX(), feet = body->positionY() + lift;
        out = (x < kHatchLeft || x > kHatchRight) && feet < kLowerDeck + 6;
        if (std::fmod(t, 2) < 0.01) trace << "at " << t << " s: x " << x << " feet " << feet << "; ";
    }
    EXPECT_TRUE(out) << drop.name << ": still in the hatch after " << t << " s of game time: " << trace.str();
}

// The bot is put down by either wall of the hatch, heading on either way along its route.
INSTANTIATE_TEST_SUITE_P(Ship, HatchBot,
                         ::testing::Values(Drop{"byTheLeftWallHeadingRight", 1815, true},
                                           Drop{"byTheRightWallHeadingRight", 1885, true},
                                           Drop{"byTheLeftWallHeadingLeft", 1815, false},
                                           Drop{"byTheRightWallHeadingLeft", 1885, false}),
                         [](const ::testing::TestParamInfo<Drop>& info) { return std::string(info.param.name); });

} // namespace
} // namespace mrv
