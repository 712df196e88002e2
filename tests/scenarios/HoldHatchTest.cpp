// The ship's hold hatch in the first mission, as a player meets it: a fighter who has dropped into the hatch climbs
// out onto the lower deck on its left, whose wall is lower than a jump; its right wall, up to the main deck, is
// higher than a jump, and the way to the main deck is a running jump over the hatch from the lower deck's edge, as
// the deck route's bots take it. A fighter that runs off the edge may still jump while it only starts to drop.
#include "game/contexts/game/GameContext.hpp"
#include "game/models/world/WorldPhysicsModel.hpp"
#include "game/models/world/body/player/PlayerBodyModel.hpp"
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
    const auto standing = [&] {
        const auto player = world.playerBodyObjectByUserId(me());
        return player && !player->isDead() && player->isOnLegs();
    };
    ASSERT_TRUE(waitFor(standing, 30));
    // How far above its feet a standing fighter's position lies: the player stands on the pier's floor.
    const double lift = 760 - world.playerBodyObjectByUserId(me())->positionY();
    ASSERT_GT(lift, 0);

    // A bot's shot may kill the fighter on the way; each try starts again from the start, three at most.
    std::ostringstream tries;
    bool out = false;
    for (int attempt = 0; attempt < 3 && !out; ++attempt) {
        ASSERT_TRUE(waitFor(standing, 30));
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

} // namespace
} // namespace mrv
