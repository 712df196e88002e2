// The first mission with the player up on the ship's crane, the way players wait out the bots there: no bot stands
// underneath it for long, aiming up into the girder that it can never shoot through. Bots that cannot walk must not
// be put down where the crane hides the player from them, and bots that walk go on along their routes.
#include "game/bots/BotAI.hpp"
#include "game/bots/BotManipulatorView.hpp"
#include "game/contexts/game/GameContext.hpp"
#include "game/enums/RoundEnums.hpp"
#include "game/models/room/WorldRoomModel.hpp"
#include "game/models/round/RoundModel.hpp"
#include "game/models/world/WorldPhysicsModel.hpp"
#include "game/models/world/body/player/PlayerBodyModel.hpp"
#include "game/views/manipulators/PlayerControlViews.hpp"
#include "support/AppFixture.hpp"

#include <gtest/gtest.h>
#include <map>
#include <sstream>

namespace mrv {
namespace {

class CraneSiege : public test::AppFixtureOf<> {
protected:
    void SetUp() override {
        if (!assetsBuilt("levels/ship/phys.json")) GTEST_SKIP() << "the asset build is off";
        startToMenu();
    }
};

// The crane's girder in the ship level: its span and its top, and the deck under it.
constexpr double craneLeft = 1000, craneRight = 1250, craneTop = 580, deckTop = 680;

TEST_F(CraneSiege, NoBotStaysUnderTheCraneWhileThePlayerStandsOnIt) {
    ASSERT_TRUE(road->enterMission(101)) << "the mission never ran";
    const WorldPhysicsModel& world = game()->worldPhysicsModelImmutable();
    ASSERT_TRUE(waitFor(
        [&] {
            const auto player = world.playerBodyObjectByUserId(me());
            return player && !player->isDead() && player->isOnLegs();
        },
        30));
    // How far above its feet a standing fighter's position lies: the player stands on the pier's floor.
    const double lift = 760 - world.playerBodyObjectByUserId(me())->positionY();
    ASSERT_GT(lift, 0);

    std::map<std::int32_t, double> underFor;
    double worst = 0, onCrane = 0;
    std::string worstBot;
    for (double t = 0; t < 90 && round().currentState() != &RoundState::FINISHED; t += 0.25) {
        const auto player = world.playerBodyObjectByUserId(me());
        if (player && !player->isDead()) {
            // Set-up only: the player is put back on the middle of the girder whenever it is elsewhere.
            if (std::abs(player->positionX() - 1125) > 100 || player->positionY() > craneTop)
                player->setPositionXY(1125, craneTop - lift - 2);
            else
                onCrane += 0.25;
        }
        driver->advance(0.25);
        for (const auto& [id, body] : world.userBodyModelMapImmutable()) {
            if (id == me() || !body) continue;
            const bool under = !body->isDead() && body->positionX() >= craneLeft && body->positionX() <= craneRight &&
                               body->positionY() > craneTop && body->positionY() <= deckTop;
            double& time = underFor[id];
            time = under ? time + 0.25 : 0;
            if (time > worst) {
                worst = time;
                // What the bot's brain wants there, for the failure message.
                std::ostringstream what;
                what << "bot " << id << " at x " << body->positionX();
                const auto& bots = game()->playerControls()->botControllers();
                if (const auto bot = bots.find(id); bot != bots.end() && bot->second->ai()) {
                    const auto* ai = dynamic_cast<const AbstractBotAI*>(bot->second->ai());
                    what << " (" << bot->second->aiAlias();
                    if (ai)
                        what << ", canMove " << ai->canMove() << ", victim " << (ai->victim() != nullptr) << ", aiming "
                             << ai->isAiming() << ", attacking " << ai->isAttacking();
                    what << ")";
                }
                worstBot = what.str();
            }
        }
    }
    EXPECT_GT(onCrane, 30) << "the player stood on the crane long enough to draw the bots";
    EXPECT_LT(worst, 15) << worstBot << " stood under the crane for " << worst << " s of game time";
}

} // namespace
} // namespace mrv
